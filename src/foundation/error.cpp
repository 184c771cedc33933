#include "foundation/error.h"

#include <algorithm>

#include "foundation/utility_library.h"

namespace {

constexpr std::size_t kMaxFormatLength = 511;

thread_local ExceptionFrame* t_topFrame = nullptr;

ExceptionFrame* GetTopExceptionFrame() {
    return t_topFrame;
}

void SetTopExceptionFrame(ExceptionFrame* frame) {
    t_topFrame = frame;
}

std::u16string NumberLine(const ErrorOrigin& origin) {
    return origin == ErrorOrigin()
               ? u""
               : Format(u"\n%lu:%lu:%lu:%lu", origin.module, origin.place, origin.subPlace, origin.extra);
}

}  // namespace

void CError::Set(UINT id, ErrorOrigin origin) {
    m_id = id;
    m_origin = origin;
    m_summary = "error " + std::to_string(id);
    m_message.clear();
}

void CError::BuildMessage(std::span<const FormatArgument> arguments) {
    m_message = FormatList(LoadText(m_id).substr(0, kMaxFormatLength), arguments) + NumberLine(m_origin);
    if (m_message.empty()) {
        m_message = LoadText(IDS_ERR_UNKNOWN);
    }
}

std::u16string CError::GetErrorMessage(std::size_t maxChars) const {
    if (m_message.empty()) {
        m_message = LoadErrorText(m_id) + NumberLine(m_origin);
    }
    return m_message.substr(0, std::clamp<std::size_t>(maxChars, 1, kMessageCapacity) - 1);
}

std::u16string LoadErrorText(UINT id) {
    std::u16string text = LoadText(id);
    return text.empty() ? LoadText(IDS_ERR_UNKNOWN) : text;
}

void ThrowError(const CError& error) {
    throw error;
}

void ThrowError(UINT id, ErrorOrigin origin) {
    throw CError(id, origin);
}

void ThrowError() {
    if (const ExceptionFrame* frame = GetTopExceptionFrame(); frame != nullptr && frame->Error()) {
        ThrowError(*frame->Error());
    }
}

ExceptionFrame::ExceptionFrame() {
    PushExceptionFrame();
}

ExceptionFrame::~ExceptionFrame() {
    ExceptionFrameCleanup();
}

void ExceptionFrame::ExceptionFrameCleanup() noexcept {
    m_error.reset();
    PopExceptionFrame();
}

void ExceptionFrame::PushExceptionFrame() {
    m_previous = GetTopExceptionFrame();
    SetTopExceptionFrame(this);
}

void ExceptionFrame::PopExceptionFrame() {
    SetTopExceptionFrame(m_previous);
}
