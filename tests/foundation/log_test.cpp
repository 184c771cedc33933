/*
 * Tests the logger from outside and from inside. Most tests write registry settings, run the
 * log_probe program with the lines to log as its arguments, and read back the log file or the
 * error output. Settings have to be written before the probe starts, because it is a process of
 * its own that reads them for itself. The last two tests use a CDebLogger directly, for zone
 * registration and for a full storage.
 */
#include "foundation/log.h"

#include <gmock/gmock.h>

#include "foundation/deb_log/deb_logger.h"
#include "foundation/registry_helpers.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/core/text.h"
#include "support/process.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr std::u16string_view kLogFile = u"\\DebLogger\\Camera.log";

class LogTest : public testing::Test {
protected:
    LogTest() { Set(u"OutputType", 2); }

    static void Set(std::u16string_view name, DWORD value) {
        WriteRegDword(Format(u"SOFTWARE\\Ombrix\\DebLogger\\%s", name), value);
    }

    /// In UTF-8, with the byte-order mark.
    static std::vector<std::string> LinesOfFile() {
        const std::vector<BYTE> bytes = platform::ReadWholeFile(kLogFile).value();
        std::u16string text;
        // The file is UTF-16 with the low byte first; an odd byte at the end is left out.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
        }
        return test::SplitLines(ToUtf8(text));
    }

    static std::vector<std::string> RunAndRead(test::Command lines) {
        lines.insert(lines.begin(), test::BuiltProgram("log_probe"));
        test::OutputOf(lines);
        return LinesOfFile();
    }
};

TEST_F(LogTest, TheFileHasTheVersionAndTheLinesThatPassTheDefaultThreshold) {
    // A tag counts anywhere in the line, and a line without one is a Regression. Where [Fail] and
    // [Info] meet, the line is dropped like an Info line. The 100%d must come out as it went in,
    // since it is an argument and not the format.
    EXPECT_THAT(
        RunAndRead({"100%d", "[Info]dropped", "[Serious]dropped", "[Fail] and [Info]", "a [Fail]ure", "[Fatal]end"}),
        ElementsAre(MatchesRegex("\uFEFF\\[..:..:..\\]\\[Camera.exe\\]\\[Version : 6.26.1922.1732\\]\r"),
                    MatchesRegex(R"(\[-?[0-9]+\]\[Camera\]\[CameraZone\]\[Regression\]100%d)"),
                    EndsWith("][Camera][CameraZone][Error][Log#131]a [Fail]ure"),
                    EndsWith("][Camera][CameraZone][Fatal][Log#135][Fatal]end"), EndsWith("[Regression]at exit")));
}

TEST_F(LogTest, TheProgramsAndTheZonesOwnSettingsWin) {
    Set(u"Camera\\Severity", 1);
    Set(u"Camera\\TimeFormat", 1);
    Set(u"Zone\\CameraZone\\OutputEnable", 3);
    EXPECT_THAT(RunAndRead({"[Info]x"}).at(1),
                MatchesRegex(R"(\[..:..:..:...\]\[Camera\]\[CameraZone\]\[Info\]\[[0-9]+\]\[Info\]x)"));

    // With 0 the zone drops even a Fatal line, while the untagged one still arrives, cut to 259
    // characters. It is at index 1 because the version line comes first.
    Set(u"Zone\\CameraZone\\OutputEnable", 0);
    EXPECT_THAT(RunAndRead({"[Fatal]dropped", std::string(300, 'x')}).at(1), EndsWith("]" + std::string(259, 'x')));
}

TEST_F(LogTest, FileModeOneAppendsWithoutASecondMark) {
    // The first run creates the file with its byte-order mark; the second adds its version line
    // and its exit line behind them.
    RunAndRead({});
    Set(u"FileMode", 1);
    EXPECT_THAT(RunAndRead({}), ElementsAre(testing::StartsWith("\uFEFF["), HasSubstr("at exit"),
                                            testing::StartsWith("["), HasSubstr("at exit")));
}

TEST_F(LogTest, TheDebuggerIsQuietUnlessAskedFor) {
    Set(u"OutputType", 1);
    const test::Command probe{test::BuiltProgram("log_probe"), "hello"};
    EXPECT_THAT(test::RunProcess(probe, {{"CAMERA_DEBUG", "1"}}).errors, HasSubstr("[Regression]hello\n["));
    // An empty value of the variable counts the same as not asking.
    EXPECT_EQ(test::RunProcess(probe, {{"CAMERA_DEBUG", ""}}).errors, "");
    EXPECT_FALSE(GetFileAttributes(kLogFile));
}

TEST_F(LogTest, WithoutTheMakersKeyNothingIsLogged) {
    RegDeleteKey(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Ombrix");
    const test::RunResult run = test::RunProcess({test::BuiltProgram("log_probe"), "hello"}, {{"CAMERA_DEBUG", "1"}});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.errors, testing::AllOf(HasSubstr("Initialize DebLog Failed"), testing::Not(HasSubstr("hello"))));
}

TEST_F(LogTest, AZoneRegistersOnceAndKeepsItsSettings) {
    CDebLogger logger;
    ASSERT_TRUE(logger.Initialize());
    // A zone key that holds nothing but a Severity makes the registration fail and leaves id 7
    // free, whereas a zone without a key registers.
    Set(u"Zone\\Broken\\Severity", 1);
    EXPECT_FALSE(logger.RegisterZone(7, u"Broken", u"Test", 1));
    EXPECT_FALSE(logger.RegisterZone(MAX_ZONE_ID, u"Late", u"Test", 1));
    EXPECT_TRUE(logger.RegisterZone(7, u"Seven", u"Test", 1));
    // Written after the registration, this must have no effect: Info stays off.
    Set(u"Zone\\Seven\\Severity", 1);
    EXPECT_FALSE(logger.RegisterZone(7, u"Seven", u"Test", 1));
    EXPECT_FALSE(logger.IsZoneOn(7, LogSeverity::Info));
    EXPECT_TRUE(logger.IsZoneOn(7, LogSeverity::Error));
}

TEST_F(LogTest, ALineCutByAFullStorageSparesTheNextOneAndTheLastError) {
    CDebLogger logger;
    ASSERT_TRUE(logger.Initialize());
    // Three bytes hold one and a half UTF-16 characters. If the half stayed in the file, the bytes
    // of the next line would pair up wrongly and it could not be read.
    for (const std::string_view space : {"3", "host"}) {
        platform::SetHardware("free-space", space);
        SetLastError(ERROR_TIMEOUT);
        logger.SetContext({});
        logger.Output(u"readable");
        EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
    }
    EXPECT_THAT(LinesOfFile().back(), EndsWith("[Camera][][Regression]readable"));
}

}  // namespace
