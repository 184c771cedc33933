/*
 * Holds the benchmark table as plain data: each row pairs a description of the work and what it is
 * compared with to one or more checks. A check refers to benchmarks by name only, so its strings
 * have to match the names under which they are registered, such as "scaler/ours". Nothing is
 * measured or judged here.
 */
#include "bench/rows.h"

namespace bench {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its string views point at literals, which live as long.
const std::vector<Row>& Rows() {
    // The fields of a check are benchmark, counter, peer, limit and unit. With a peer, the limit
    // is a ratio: at 3, a peer time of 100 ms allows 300 ms. With neither counter nor peer, it
    // bounds the time itself, as the 16.7 ms of one frame at 60 Hz, 1000 / 60. Burst and sport
    // share one peer, and the row with 9,000 pictures is measured against our own capture on an
    // empty phone.
    static const std::vector<Row> rows{
        {"launch to first preview frame, headless, built-in scene",
         "ffmpeg testsrc2 800x480, one frame",
         {{"launch/ours", "", "launch/peer", 1.0, "x"}}},
        {"capture key to closed file, 2592 x 1944",
         "libjpeg-turbo, write and flush",
         {{"capture/ours", "", "capture/peer", 3, "x"}}},
        {"the same with 9,000 pictures stored",
         "the same on an empty phone",
         {{"capture-9000/ours", "", "capture/ours", 1.2, "x"}}},
        {"burst, per 640 x 480 shot, encode and save",
         "libjpeg-turbo and the write",
         {{"burst/ours", "", "series/peer", 2, "x"}}},
        {"sport, per 640 x 480 shot, encode and save",
         "libjpeg-turbo and the write",
         {{"sport/ours", "", "series/peer", 2, "x"}}},
        {"turn 90, 2592 x 1944", "libyuv without SIMD", {{"turn-90/ours", "", "turn-90/peer", 1.5, "x"}}},
        {"turn 180, 2592 x 1944", "libyuv without SIMD", {{"turn-180/ours", "", "turn-180/peer", 1.5, "x"}}},
        {"turn 270, 2592 x 1944", "libyuv without SIMD", {{"turn-270/ours", "", "turn-270/peer", 1.5, "x"}}},
        {"chroma de-interleave, 2592 x 1944",
         "libyuv without SIMD",
         {{"deinterleave/ours", "", "deinterleave/peer", 1.5, "x"}}},
        {"packed 4:2:2 to planar 4:2:0, 2592 x 1944",
         "libyuv without SIMD",
         {{"packed-420/ours", "", "packed-420/peer", 1.5, "x"}}},
        {"packed 4:2:2 to planar 4:2:0 turned 90, 2592 x 1944",
         "libyuv without SIMD",
         {{"packed-420-turned/ours", "", "packed-420-turned/peer", 1.5, "x"}}},
        {"packed 4:2:2 to planar 4:2:2, 2592 x 1944",
         "libyuv without SIMD",
         {{"packed-422/ours", "", "packed-422/peer", 1.5, "x"}}},
        {"two-pass scaler, 2592 x 1944 to 640 x 480",
         "libswscale's C path, bilinear",
         {{"scaler/ours", "", "scaler/peer", 1.5, "x"}}},
        {"GIF decoder, 640 x 480", "giflib", {{"gif/ours", "", "gif/peer", 1.0, "x"}}},
        {"touch to changed screen: open the menu", "one frame at 60 Hz", {{"menu/ours", "", "", 16.7, "ms"}}},
        {"touch to changed screen: turn a page", "one frame at 60 Hz", {{"page/ours", "", "", 16.7, "ms"}}},
        {"preview, built-in scene, headless",
         "30 frames a second",
         {{"preview/ours", "dropped_frames", "", 0, "frames"},
          {"preview/ours", "core_percent", "", 10, "%"},
          {"preview/ours", "resident_MB", "", 80, "MB"}}},
        {"recording 640 x 480 with sound",
         "the asked frame rate",
         {{"recording/ours", "dropped_frames", "", 0, "frames"},
          {"recording/ours", "sound_after_picture_ms", "", 50, "ms"}}},
        {"in the background", "nothing to do", {{"background/ours", "core_percent", "", 0.5, "%"}}},
        {"suspended", "nothing to do", {{"suspended/ours", "core_percent", "", 0.5, "%"}}},
    };
    return rows;
}

}  // namespace bench
