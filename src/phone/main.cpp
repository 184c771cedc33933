// The `phone` tool: the world around the camera. It is fingers, hardware and other programs.
#include "phone/commands.h"
#include "platform/core/debug_output.h"

namespace phone {
namespace {

enum ExitStatus { kDone = 0, kCouldNot = 1, kWrongUsage = 2 };

struct Command {
    std::string_view name;
    /// A word for each argument; those that may be left out are in brackets.
    std::string_view parameters;
    std::string_view summary;
    void (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"init", "", "fills a new phone with the factory contents", Init},
    {"reg get", "PATH", "prints a registry value, such as HKLM\\SOFTWARE\\Ombrix\\Camera\\General\\EnableGrid",
     GetRegistryValue},
    {"reg set", "PATH dword|text|hex VALUE", "writes a registry value, making missing keys", SetRegistryValue},
    {"reg delete", "PATH", "deletes a registry value, or a key with all that is in it", DeleteFromRegistry},
    {"key", "capture|focus|power|up|down|left|right [down|up]",
     "a hardware key; without the last word, press and release. Arrows are the phone's own, held upright", PressKey},
    {"touch", "X Y [down|move|up]", "the finger, in the 800 x 480 view; without the last word, a tap", Touch},
    {"screenshot", "FILE.png", "all planes of the screen composed, in the 800 x 480 view", Screenshot},
    {"command", "ID", "posts WM_COMMAND to the camera's main window", PostCommand},
    {"post", "MESSAGE WPARAM LPARAM", "posts a message to the camera's main window", Post},
    {"copydata", "CLASS DWDATA FILE", "sends the file's bytes as WM_COPYDATA to a window and prints \"result N\"",
     CopyData},
    {"request", "DWDATA FILE",
     "asks for a capture with the file's record, as another program would. Prints \"result N\" and, when the request "
     "is accepted, waits and prints \"reply DWDATA HEXDIGITS\"",
     Request},
    {"watch", "", "prints \"NAME VALUE\" for each state variable that the camera reports, until it is ended", Watch},
    {"journal", "", "prints what the outside has seen: sounds, driver requests, programs started, mails, uploads",
     PrintJournal},
    {"set", "NAME VALUE", "changes the simulated hardware or the shell, before or while the camera runs", Set},
};

std::size_t WordCount(std::string_view text) {
    return text.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(text, ' ')) + 1;
}

std::string Synopsis(const Command& command) {
    return std::string("phone ")
        .append(command.name)
        .append(command.parameters.empty() ? "" : " ")
        .append(command.parameters);
}

void PrintHelp() {
    PrintLine("The world around the camera, on the phone that CAMERA_DEVICE names.");
    PrintLine("Numbers are decimal or 0x hexadecimal. Exit status: 0 done, 1 could not, 2 wrong usage.\n");
    for (const Command& command : kCommands) {
        PrintLine(Synopsis(command).append("\n    ").append(command.summary));
    }
    PrintLine("\nWhat \"phone set\" takes:");
    for (const std::string& setting : DescribeSettings()) {
        PrintLine("    " + setting);
    }
}

const Command& FindCommand(Arguments words) {
    std::string name;
    for (const std::string& word : words) {
        name.append(name.empty() ? "" : " ").append(word);
        if (const auto* command = std::ranges::find(kCommands, name, &Command::name); command != std::end(kCommands)) {
            return *command;
        }
    }
    throw WrongUsage((name.empty() ? "no command" : "unknown command \"" + name + "\"") + "; see phone --help");
}

void Run(const Command& command, Arguments arguments) {
    const std::size_t most = WordCount(command.parameters);
    const std::size_t least = most - static_cast<std::size_t>(std::ranges::count(command.parameters, '['));
    if (arguments.size() < least || arguments.size() > most) {
        throw WrongUsage("usage: " + Synopsis(command));
    }
    try {
        command.run(arguments);
    } catch (const WrongUsage& error) {
        throw WrongUsage(error.what() + ("; usage: " + Synopsis(command)));
    }
}

/// In one line, whatever the words that it quotes hold.
void Complain(std::string reason) {
    std::ranges::replace(reason, '\n', ' ');
    platform::TellUser(reason);
}

ExitStatus Main(Arguments words) {
    try {
        if (!words.empty() && (words.front() == "--help" || words.front() == "-h")) {
            PrintHelp();
        } else {
            const Command& command = FindCommand(words);
            Run(command, words.subspan(WordCount(command.name)));
        }
        return kDone;
    } catch (const WrongUsage& error) {
        Complain(error.what());
        return kWrongUsage;
    } catch (const std::exception& error) {
        Complain(error.what());
        return kCouldNot;
    }
}

}  // namespace
}  // namespace phone

int main(int argc, char** argv) {
    return phone::Main(std::vector<std::string>(argv + 1, argv + argc));
}
