#pragma once

#include <QPaintDevice>
#include <QRectF>

#include <memory>

class QPainter;

// A paint device that passes all that is painted on it to the device of an active painter (a
// printer, a PDF writer), except the text that lies outside a given area.
//
// Qt's text layout draws the line just above a clip rectangle as well. On a page cut from a
// long document that is the last line of the page before: the clip hides it, but a PDF keeps it
// in its text layer, where search, copy and text extraction find the line twice.
//
//   QPainter target(&writer);
//   PageTextFilter filter(target);
//   QPainter painter(&filter);
//   filter.setTextArea(painter.transform().mapRect(body));
class PageTextFilter : public QPaintDevice {
public:
    // `target` must stay active as long as a painter paints on the filter.
    explicit PageTextFilter(QPainter& target);
    ~PageTextFilter() override;
    PageTextFilter(const PageTextFilter&) = delete;
    PageTextFilter& operator=(const PageTextFilter&) = delete;

    // Text whose middle lies outside `area` (device coordinates) is left out; a null area
    // keeps all text.
    void setTextArea(const QRectF& area);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QPaintDevice* m_device;
    std::unique_ptr<Engine> m_engine;
};
