#pragma once
// Errors raised by page routines and the field helpers. Each carries the message the error box
// shows; the shared event handlers catch them, show the box and let the program go on.
#include <stdexcept>
#include <string>

class ECalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field's text is not a number.
class EConvertError : public ECalcError {
public:
    explicit EConvertError(const std::string& text) : ECalcError("'" + text + "' is not a valid floating point value")
    {
    }
};

// A finite value divided by 0, or the logarithm of 0.
class EZeroDivide : public ECalcError {
public:
    EZeroDivide() : ECalcError("Floating point division by zero") {}
};

// 0/0, the square root or logarithm of a negative value and the like.
class EInvalidOp : public ECalcError {
public:
    EInvalidOp() : ECalcError("Invalid floating point operation") {}
};

// A result beyond the range of a double.
class EOverflow : public ECalcError {
public:
    EOverflow() : ECalcError("Floating point overflow") {}
};

// A picture name the program does not carry.
class EResNotFound : public ECalcError {
public:
    explicit EResNotFound(const std::string& name) : ECalcError("Resource " + name + " not found") {}
};
