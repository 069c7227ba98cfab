// Lets GoogleTest print Qt's values in its failure messages.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <ostream>

// GoogleTest finds PrintTo by the namespace of the argument's type, which for these is the global
// one. QDebug puts strings in quotes and escapes special characters in them.
#define SOLK_PRINT_WITH_QDEBUG(Type)                                                                         \
    inline void PrintTo(const Type& value, std::ostream* out)                                                \
    {                                                                                                        \
        *out << qPrintable(QDebug::toString(value));                                                         \
    }

SOLK_PRINT_WITH_QDEBUG(QByteArray)
SOLK_PRINT_WITH_QDEBUG(QJsonArray)
SOLK_PRINT_WITH_QDEBUG(QJsonObject)
SOLK_PRINT_WITH_QDEBUG(QJsonValue)
SOLK_PRINT_WITH_QDEBUG(QString)

#undef SOLK_PRINT_WITH_QDEBUG

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    // For text streamed into a failure message by hand, which stays without quotes.
    return out << text.toStdString();
}
