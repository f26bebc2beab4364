#pragma once

#include "app/numtext.h"

// Sets the user's decimal separator for one test and puts the one before it
// back when the test ends, also when a check in it fails and returns early.
class SeparatorGuard
{
public:
    explicit SeparatorGuard(QChar separator) : m_before(numtext::decimalSeparator())
    {
        numtext::setDecimalSeparator(separator);
    }
    ~SeparatorGuard() { numtext::setDecimalSeparator(m_before); }
    SeparatorGuard(const SeparatorGuard &) = delete;
    SeparatorGuard &operator=(const SeparatorGuard &) = delete;

private:
    QChar m_before;
};
