// Exceptions of the helper library, each with its fixed text.
#pragma once

#include <exception>

namespace Helper
{

// A raw buffer file could not be written or read, or a buffer list was empty or
// inconsistent.
class CExceptionIOFailure : public std::exception
{
public:
    const char* what() const noexcept override { return "Failure during IO process detected"; }
};

// An invalid size or argument, such as an image buffer of width or height below 1.
class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override { return "Invalid parameter detected"; }
};

}  // namespace Helper
