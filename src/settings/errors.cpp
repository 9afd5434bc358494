/*
 * Maps any exception to the number, reason and type name the error reporter shows. Our own errors
 * carry all three, and std::system_error supplies its code and the system's message. Anything else
 * gets zero, an empty reason and its demangled C++ type name.
 */
#include "settings/errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <new>
#include <system_error>
#include <typeinfo>

// m_what is declared after m_message, so it is built from the stored message. It keeps a UTF-8
// copy so that what() can return a pointer that lives as long as the error.
ZendrikError::ZendrikError(int number, QString message)
    : m_number(number), m_message(std::move(message)), m_what(m_message.toUtf8())
{
}

int errorNumber(const std::exception& error)
{
    if (auto* own = dynamic_cast<const ZendrikError*>(&error))
        return own->number();
    if (auto* system = dynamic_cast<const std::system_error*>(&error))
        return system->code().value();
    return 0;
}

QString errorReason(const std::exception& error)
{
    if (auto* own = dynamic_cast<const ZendrikError*>(&error))
        return own->message();
    if (auto* system = dynamic_cast<const std::system_error*>(&error))
        return QString::fromLocal8Bit(system->code().message());
    return QString();
}

QString errorTypeName(const std::exception& error)
{
    if (auto* own = dynamic_cast<const ZendrikError*>(&error))
        return own->typeName();
    if (dynamic_cast<const QuitSignal*>(&error))
        return QStringLiteral("QuitSignal");
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QStringLiteral("OutOfMemoryException");
    // The full name of any other type, as "std::runtime_error".
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangled name is allocated with malloc and freed below. When demangling fails, status
    // is nonzero and the mangled name is shown instead, and freeing a null pointer does nothing.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && readable ? readable : mangled);
    std::free(readable);
    return name;
}
