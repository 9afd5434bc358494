#pragma once

#include <QString>
#include <exception>

// The error kinds the operations tell apart. Each carries a number and a
// message; typeName() is what the error reporter shows as the type.
class ZendrikError : public std::exception {
public:
    ZendrikError(int number, QString message);
    int number() const { return m_number; }
    const QString& message() const { return m_message; }
    virtual QString typeName() const { return QStringLiteral("RuntimeException"); }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_message;
    QByteArray m_what;
};

// Files, folders and dialogs.
class IOError : public ZendrikError {
public:
    using ZendrikError::ZendrikError;
    QString typeName() const override { return QStringLiteral("IOException"); }
};

// SQLite; the number is SQLite's result code.
class DatabaseError : public ZendrikError {
public:
    using ZendrikError::ZendrikError;
    QString typeName() const override { return QStringLiteral("DatabaseException"); }
};

// A metadata source that cannot be started at all.
class ShellNotAvailableError : public ZendrikError {
public:
    using ZendrikError::ZendrikError;
    QString typeName() const override { return QStringLiteral("ShellNotAvailableException"); }
};

// Anything else that is ours to raise.
class RuntimeError : public ZendrikError {
public:
    using ZendrikError::ZendrikError;
};

// Unwinds the running handler when the application is asked to quit. It is
// not an error: every guard lets it pass without a word.
class QuitSignal : public std::exception {
public:
    const char* what() const noexcept override { return "quit"; }
};

// The number and type name of any exception, ours or the library's. A
// system error's number is the system's (EAGAIN when no thread can start).
int errorNumber(const std::exception& error);
QString errorTypeName(const std::exception& error);
// What went wrong in words, where the error carries them: our own errors'
// message, a system error's reason ("Resource temporarily unavailable");
// else empty, rather than a library's internal text.
QString errorReason(const std::exception& error);
