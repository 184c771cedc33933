// Usage: fuzzer --target=NAME [libFuzzer's flags] CORPUS_FOLDER|INPUT_FILE
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/core/file.h"
#include "stress/fuzz/fuzz_target.h"

namespace fuzz {
namespace {

// libFuzzer ignores flags that begin with two dashes, so this one can stand among its own.
constexpr std::string_view kTargetFlag = "--target=";
constexpr const Target* kTargets[] = {&kGif,      &kJpeg,        &kSound,   &kIndex,
                                      &kSettings, &kCommandLine, &kRequest, &kCopyData};

const Target* g_target = nullptr;

// Compares whole arguments, so the beginning of a name doesn't match. If several targets are
// given, the order of kTargets decides.
const Target* FindTarget(std::span<char*> arguments) {
    for (const Target* target : kTargets) {
        if (std::ranges::count(arguments, std::string(kTargetFlag).append(target->name)) != 0) {
            return target;
        }
    }
    return nullptr;
}

void AddExamples(const std::filesystem::path& corpus) {
    int number = 0;
    for (const Bytes& example : g_target->examples()) {
        std::ofstream file(corpus / ("example-" + std::to_string(++number)), std::ios::binary);
        file.write(reinterpret_cast<const char*>(example.data()), static_cast<std::streamsize>(example.size()));
        // Flushed before the check, since a buffered write may fail only when it reaches the disk.
        Require(file.flush().good());
    }
}

}  // namespace

void Require(bool holds, std::source_location where) {
    if (!holds) {
        std::cerr << where.file_name() << ":" << where.line() << ": does not hold\n";
        std::abort();
    }
}

// CREATE_ALWAYS empties an existing file, so nothing of a longer earlier input remains behind a
// shorter one. A write can succeed and still be short, hence the check of the count.
void PutFile(std::u16string_view path, Input contents) {
    const UniqueHandle file = CreateFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    Require(WriteFile(file, contents, written) && written == contents.size());
}

}  // namespace fuzz

// libFuzzer calls this once before the first input. It must leave g_target set, because
// LLVMFuzzerTestOneInput uses it unchecked.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::span arguments(*argv, static_cast<std::size_t>(*argc));
    fuzz::g_target = fuzz::FindTarget(arguments);
    if (fuzz::g_target == nullptr || std::getenv("CAMERA_DEVICE") == nullptr) {
        std::cerr << "The fuzzer needs " << fuzz::kTargetFlag << "NAME, and a CAMERA_DEVICE that it may ruin.\n";
        std::exit(EXIT_FAILURE);
    }
    // When a single input file is replayed, the last argument is no folder and no examples are
    // written.
    if (std::filesystem::is_directory(arguments.back())) {
        fuzz::AddExamples(arguments.back());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, std::size_t size) {
    fuzz::g_target->run({data, size});
    return 0;
}
