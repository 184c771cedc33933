// Errors that are thrown, and the frames that catch them.
//
// A throw always ends the operation, so every thread body, callback and message handler that reaches a file, a stream
// or a codec has a frame (or catches CError itself).
#pragma once

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "foundation/error_ids.h"
#include "platform/core/format.h"

/// Where an error arose; 0 means not given.
struct ErrorOrigin {
    DWORD module = 0;
    DWORD place = 0;
    DWORD subPlace = 0;
    DWORD extra = 0;

    friend constexpr bool operator==(const ErrorOrigin&, const ErrorOrigin&) = default;
};

/// The string id of a message, and four diagnostic numbers. It is thrown, or filled for a caller that passes one.
class CError : public std::exception {
public:
    /// Units in the longest message, with its terminator.
    static constexpr std::size_t kMessageCapacity = 520;

    CError() = default;
    explicit CError(UINT id, ErrorOrigin origin = {}) { Set(id, origin); }
    /// The id's text is a format for the arguments.
    template <typename... Arguments>
    CError(UINT id, ErrorOrigin origin, const Arguments&... arguments) {
        Set(id, origin, arguments...);
    }

    void Set(UINT id, ErrorOrigin origin = {});
    template <typename... Arguments>
    void Set(UINT id, ErrorOrigin origin, const Arguments&... arguments) {
        Set(id, origin);
        BuildMessage(std::array{FormatArgument(arguments)...});
    }

    /// The id's text and a line with the numbers, cut to maxChars - 1 units.
    std::u16string GetErrorMessage(std::size_t maxChars = kMessageCapacity) const;
    UINT GetErrorId() const { return m_id; }
    DWORD GetExtraCode() const { return m_origin.extra; }
    const ErrorOrigin& Origin() const { return m_origin; }

    const char* what() const noexcept override { return m_summary.c_str(); }

private:
    void BuildMessage(std::span<const FormatArgument> arguments);

    UINT m_id = 0;
    ErrorOrigin m_origin;
    std::string m_summary;
    mutable std::u16string m_message;  ///< Empty until it is asked for.
};

/// The id's text, or that of IDS_ERR_UNKNOWN when it has none.
std::u16string LoadErrorText(UINT id);

[[noreturn]] void ThrowError(const CError& error);
[[noreturn]] void ThrowError(UINT id, ErrorOrigin origin = {});
/// Passes on the error that the thread's innermost frame holds. Returns when there is none.
void ThrowError();

/// One operation boundary, on the stack. It owns the error that it caught.
///
///     ExceptionFrame frame;
///     if (!frame.Try([&] { Save(); })) {
///         Show(frame.Error()->GetErrorId());  // or ThrowError(), to the next outer frame
///     }
class ExceptionFrame {
public:
    ExceptionFrame();
    ~ExceptionFrame();
    ExceptionFrame(const ExceptionFrame&) = delete;
    ExceptionFrame& operator=(const ExceptionFrame&) = delete;

    /// False when the body threw. A failed allocation arrives as IDS_ERR_OUT_OF_MEMORY.
    template <typename Body>
    bool Try(Body&& body) {
        m_error.reset();
        try {
            std::forward<Body>(body)();
        } catch (const CError& error) {
            m_error = error;
        } catch (const std::bad_alloc&) {
            m_error.emplace(IDS_ERR_OUT_OF_MEMORY);
        }
        return !m_error;
    }

    const std::optional<CError>& Error() const { return m_error; }

private:
    void PushExceptionFrame();
    void PopExceptionFrame();
    /// Every way out of the scope ends here, also that of an error which is passed on.
    void ExceptionFrameCleanup() noexcept;

    ExceptionFrame* m_previous = nullptr;
    std::optional<CError> m_error;
};

/// Runs the body in a frame of its own, and gives the error that ended it.
template <typename Body>
[[nodiscard]] std::optional<CError> CatchError(Body&& body) {
    ExceptionFrame frame;
    frame.Try(std::forward<Body>(body));
    return frame.Error();
}

/// Gives what the allocation gives; when memory is short, throws IDS_ERR_OUT_OF_MEMORY with that origin.
template <typename Allocation>
decltype(auto) AllocateOrThrow(ErrorOrigin origin, Allocation allocate) {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        ThrowError(IDS_ERR_OUT_OF_MEMORY, origin);
    }
}
