#pragma once
// One parser for the arguments of every command of the fivedays program.
//
// A command lists its options once, each with the name of its value and a line of help. The
// parser reads the arguments in order, names a missing, bad or unknown argument, and prints the
// whole usage for --help (or -h). A value never starts with "--": `--scene --frames 3` is a
// missing scene, not a scene called "--frames".
//
// A new command needs a function and one line in registerCommands() (app/commands.cpp):
//
//   int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
//       Args a("fivedays check", "--scene NAME [options]", "Loads a scene and lists what it leaves unset.");
//       std::string scene, assets = defaultAssetsDir();
//       a.text("--scene", "NAME", "the scene to check (required)", scene);
//       a.text("--assets", "DIR", "the assets folder", assets);
//       if (int code = a.parse(args, out, err); code != Args::kGo) return code;  // --help: 0, bad: 2
//       if (scene.empty()) return a.fail(err, "--scene is required");
//       ...
//   }
//
//   addCommand({"check", runCheck, "lists the references and clips a scene leaves unset"});
//
// `fivedays --help` then lists the command with that line, and `fivedays check --help` prints
// its options.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

class Args {
public:
    static constexpr int kGo = -1;  // parse(): the arguments are good, run the command

    // `program` as the user types it ("fivedays sim"), the shape of a call ("--scene NAME
    // [options]") and what the command does, for the usage.
    Args(std::string program, std::string synopsis, std::string summary);

    // An option with a value: `read` takes it and returns false when it is bad; the error is
    // then `name + " needs " + needs` ("--frames needs a whole number"), or "bad value for NAME"
    // when `needs` is empty.
    Args& value(std::string name, std::string valueName, std::string help, std::function<bool(const std::string&)> read,
                std::string needs);
    // A text value, kept in `out`; a repeated option keeps the last.
    Args& text(std::string name, std::string valueName, std::string help, std::string& out);
    // A text value that may be given many times, kept in order.
    Args& texts(std::string name, std::string valueName, std::string help, std::vector<std::string>& out);
    // A number ("0.5", or a fraction such as "1/60") within [min, max].
    Args& number(std::string name, std::string valueName, std::string help, double& out, double min, double max,
                 std::string needs);
    // A decimal whole number within [min, max].
    Args& whole(std::string name, std::string valueName, std::string help, long& out, long min, long max,
                std::string needs);
    // An option without a value.
    Args& flag(std::string name, std::string help, bool& out);
    // A line printed after the options (an example, a note).
    Args& note(std::string line);
    // Options that other parts of the app add are listed under their own heading.
    Args& heading(std::string title);

    // Reads the arguments: kGo to run, 0 once --help has printed the usage on `out`, 2 once a bad
    // argument has been named on `err`.
    int parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    // For errors found after parsing (a required option left out): names it on `err`, returns 2.
    int fail(std::ostream& err, const std::string& message) const;
    // The whole usage.
    void usage(std::ostream& out) const;
    const std::string& program() const { return program_; }

    // Reads a decimal number ("0.5", "1e-3") or a fraction of two ("1/60"); false for anything
    // else (spaces, hexadecimal), or a value that is not finite.
    static bool parseNumber(const std::string& s, double& out);
    // Reads a decimal whole number ("42", "-1"); false for anything else, also one beyond a long.
    static bool parseWhole(const std::string& s, long& out);

private:
    struct Option {
        std::string name, valueName, help;
        std::function<bool(const std::string&)> read;  // empty for a flag
        std::string error;
        bool* flag = nullptr;
        std::string heading;  // printed before this option
    };
    std::string program_, synopsis_, summary_;
    std::vector<Option> options_;
    std::vector<std::string> notes_;
    std::string pendingHeading_;
};

}  // namespace app
