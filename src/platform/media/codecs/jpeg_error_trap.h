// Turns libjpeg's errors, which would end the process, into a result.
#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs it first.

#include <jpeglib.h>

#include <jerror.h>

namespace platform {

class JpegErrorTrap : public jpeg_error_mgr {
public:
    JpegErrorTrap() {
        jpeg_std_error(this);
        error_exit = Leave;
        emit_message = OnMessage;
    }

    /// False when libjpeg failed inside `calls`. That skips their destructors, so they must own nothing.
    template <typename Calls>
    bool Run(const Calls& calls) {
        if (setjmp(m_return) != 0) {
            return false;
        }
        calls();
        return true;
    }

private:
    [[noreturn]] static void Leave(j_common_ptr codec) {
        std::longjmp(static_cast<JpegErrorTrap*>(codec->err)->m_return, 1);
    }

    /// When the picture's data ends early libjpeg only warns, and fills the rest with grey.
    static void OnMessage(j_common_ptr codec, int /*level*/) {
        if (codec->err->msg_code == JWRN_JPEG_EOF || codec->err->msg_code == JWRN_HIT_MARKER) {
            Leave(codec);
        }
    }

    std::jmp_buf m_return{};
};

}  // namespace platform
