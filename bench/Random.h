#pragma once

#include <QList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <random>

// A seeded source of choices. Only mt19937_64's raw output is used (its sequence is fixed by
// the standard), so one seed gives the same database with every compiler and library.
class Random {
public:
    explicit Random(quint64 seed)
        : m_engine(seed) {}

    // 0 .. n-1
    int below(int n) { return int(m_engine() % quint64(n)); }
    // low .. high, both included
    int between(int low, int high) { return low + below(high - low + 1); }
    // [0, 1)
    double unit() { return double(m_engine() >> 11) * 0x1.0p-53; }
    bool chance(double probability) { return unit() < probability; }
    template <typename T> const T& pick(const QList<T>& items) {
        return items[below(int(items.size()))];
    }
    // count distinct indexes of 0 .. n-1 (count <= n), in random order
    QList<int> distinct(int n, int count) {
        QList<int> all(n);
        for (int i = 0; i < n; ++i)
            all[i] = i;
        for (int i = 0; i < count; ++i)
            std::swap(all[i], all[between(i, n - 1)]);
        return all.mid(0, count);
    }

private:
    std::mt19937_64 m_engine;
};

// Picks indexes with fixed weights (a few big clients and outlets, many small ones).
class WeightedPick {
public:
    WeightedPick() = default;
    explicit WeightedPick(const QVector<double>& weights) {
        double total = 0;
        for (double weight : weights)
            m_cumulative << (total += weight);
    }
    // Weights falling as 1 / rank^skew, for n items in rank order.
    static WeightedPick zipf(int n, double skew) {
        QVector<double> weights;
        for (int rank = 1; rank <= n; ++rank)
            weights << 1.0 / std::pow(rank, skew);
        return WeightedPick(weights);
    }
    int pick(Random& random) const {
        const double target = random.unit() * m_cumulative.last();
        return int(std::upper_bound(m_cumulative.begin(), m_cumulative.end(), target) -
                   m_cumulative.begin());
    }
    int size() const { return int(m_cumulative.size()); }

private:
    QVector<double> m_cumulative;
};
