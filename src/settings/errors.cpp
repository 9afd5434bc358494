#include "settings/errors.h"

#include <new>
#include <typeinfo>

ZendrikError::ZendrikError(int number, QString message)
    : m_number(number), m_message(std::move(message)), m_what(m_message.toUtf8())
{
}

int errorNumber(const std::exception& error)
{
    if (auto* own = dynamic_cast<const ZendrikError*>(&error))
        return own->number();
    return 0;
}

QString errorTypeName(const std::exception& error)
{
    if (auto* own = dynamic_cast<const ZendrikError*>(&error))
        return own->typeName();
    if (dynamic_cast<const QuitSignal*>(&error))
        return QStringLiteral("QuitSignal");
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QStringLiteral("OutOfMemoryException");
    return QString::fromLatin1(typeid(error).name());
}
