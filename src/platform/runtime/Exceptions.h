#pragma once

#include <QString>

#include <exception>
#include <string>

// The run-time library's error classes. A handler that raises one ends there,
// and the application object shows its message in an error box.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : message_(std::move(message)), what_(message_.toStdString()) {}
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
};
