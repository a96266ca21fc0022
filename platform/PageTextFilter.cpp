/*
 * Inserts a paint engine between a painter and the engine of an already active target painter.
 * PageTextFilter reports the target device's metrics, so text lays out as on the real page. Its
 * Engine forwards every state change and drawing call to the target engine unchanged. The only
 * exception is a text item whose vertical middle, mapped to device coordinates, lies outside the
 * set area; that item is dropped.
 */
#include "platform/PageTextFilter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

namespace {

QPaintEngine::PaintEngineFeatures featuresOf(const QPaintEngine& engine) {
    QPaintEngine::PaintEngineFeatures features;
    // Copies the target's feature flags by testing each of the 32 bits in turn, so QPainter treats
    // the filter as it would treat the target.
    for (int bit = 0; bit < 32; ++bit) {
        const auto feature = QPaintEngine::PaintEngineFeature(1u << bit);
        if (engine.hasFeature(feature))
            features |= feature;
    }
    return features;
}

} // namespace

// Hands every state change and drawing to the target's engine, as Qt's own print preview
// engine does, so the target paints exactly what it would have painted itself.
class PageTextFilter::Engine : public QPaintEngine {
public:
    explicit Engine(QPaintEngine& target)
        : QPaintEngine(featuresOf(target))
        , m_target(target) {}

    void setTextArea(const QRectF& area) { m_area = area; }

    // There is nothing to open or close here: the target painter is already active and must stay
    // so while the filter is painted on.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Keeps the target engine's pen, brush, transform and clip equal to those of the painter on
    // the filter.
    void updateState(const QPaintEngineState& state) override { m_target.updateState(state); }

    void drawRects(const QRectF* rects, int count) override { m_target.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_target.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { m_target.drawEllipse(rect); }
    void drawPath(const QPainterPath& path) override { m_target.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override {
        m_target.drawPoints(points, count);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        m_target.drawPolygon(points, count, mode);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        m_target.drawPixmap(rect, pixmap, source);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& at) override {
        m_target.drawTiledPixmap(rect, pixmap, at);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_target.drawImage(rect, image, source, flags);
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        // Half of ascent less descent above the baseline. With the baseline at y 100, ascent 10
        // and descent 2, the point is y 100 - (10 - 2) / 2 = 96.
        const QPointF middle(at.x(), at.y() - (item.ascent() - item.descent()) / 2);
        // The point is mapped by the painter's transform because the area is in device
        // coordinates. The whole text item is kept or dropped.
        if (m_area.isNull() || m_area.contains(state->transform().map(middle)))
            m_target.drawTextItem(at, item);
    }

private:
    QPaintEngine& m_target;
    QRectF m_area;
};

PageTextFilter::PageTextFilter(QPainter& target)
    : m_device(target.device())
    , m_engine(std::make_unique<Engine>(*target.paintEngine())) {}

PageTextFilter::~PageTextFilter() = default;

void PageTextFilter::setTextArea(const QRectF& area) {
    m_engine->setTextArea(area);
}

QPaintEngine* PageTextFilter::paintEngine() const {
    return m_engine.get();
}

int PageTextFilter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_device->width();
    case PdmHeight:
        return m_device->height();
    case PdmWidthMM:
        return m_device->widthMM();
    case PdmHeightMM:
        return m_device->heightMM();
    case PdmNumColors:
        return m_device->colorCount();
    case PdmDepth:
        return m_device->depth();
    case PdmDpiX:
        return m_device->logicalDpiX();
    case PdmDpiY:
        return m_device->logicalDpiY();
    case PdmPhysicalDpiX:
        return m_device->physicalDpiX();
    case PdmPhysicalDpiY:
        return m_device->physicalDpiY();
    case PdmDevicePixelRatio:
        // This metric must be an integer, so the ratio is rounded; the scaled case below
        // multiplies first to keep the fraction.
        return qRound(m_device->devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return qRound(m_device->devicePixelRatio() * devicePixelRatioFScale());
    }
    // Any other metric takes QPaintDevice's default.
    return QPaintDevice::metric(metric);
}
