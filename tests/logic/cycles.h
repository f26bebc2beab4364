#pragma once

#include "drill/rules.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

// Every caption a counter shows from its opening caption on, in the order
// its ticks show them, each once.
inline QList<long long> cycle(const drill::CounterRule &rule, const QString &opening)
{
    QList<long long> out;
    QString caption = opening;
    while (!out.contains(caption.toLongLong())) {
        out << caption.toLongLong();
        caption = drill::tick(rule, caption);
    }
    return out;
}

inline QList<long long> sorted(QList<long long> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// The values a factor takes, as "least..most (how many)" and as a list.
inline QString spread(const QSet<long long> &values)
{
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1..%2 (%3)").arg(*least).arg(*most).arg(values.size());
}

inline QString listed(const QSet<long long> &values)
{
    QStringList out;
    for (long long v : sorted(QList<long long>(values.begin(), values.end())))
        out << QString::number(v);
    return out.join(u' ');
}
