/*
 * Reads command-line arguments against a list of options and prints the usage from that same list.
 * text(), texts(), number() and whole() wrap the caller's variable in a reader and hand it to
 * value(), while flag() stores a plain pointer. parse() walks the arguments from left to right and
 * writes through these, so the variables must outlive it and hold their defaults beforehand. Range
 * checks sit in the readers; parseNumber() and parseWhole() decide which texts are numbers at all.
 */
#include "app/args.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace app {

Args::Args(std::string program, std::string synopsis, std::string summary)
    : program_(std::move(program)), synopsis_(std::move(synopsis)), summary_(std::move(summary)) {}

Args& Args::value(std::string name, std::string valueName, std::string help,
                  std::function<bool(const std::string&)> read, std::string needs) {
    // Built before the next statement moves the name away.
    std::string error = needs.empty() ? "bad value for " + name : name + " needs " + needs;
    options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read), std::move(error),
                        nullptr, std::exchange(pendingHeading_, {})});
    return *this;
}

namespace {
// What a text value is, for the message when it is missing: "--trace needs a file".
std::string needsFor(const std::string& valueName) {
    // rfind from position 0 can match only at the start, so this is a prefix test: "FILE.json" is
    // "a file" too.
    if (valueName.rfind("FILE", 0) == 0) return "a file";
    if (valueName.rfind("DIR", 0) == 0) return "a folder";
    if (valueName.rfind("PATH", 0) == 0) return "a path";
    if (valueName.rfind("NAME", 0) == 0) return "a name";
    return "a value";
}
}  // namespace

Args& Args::text(std::string name, std::string valueName, std::string help, std::string& out) {
    // Worked out first, because valueName is moved into the call below.
    std::string needs = needsFor(valueName);
    return value(
        std::move(name), std::move(valueName), std::move(help),
        [&out](const std::string& v) {
            out = v;
            return true;
        },
        std::move(needs));
}

Args& Args::texts(std::string name, std::string valueName, std::string help, std::vector<std::string>& out) {
    std::string needs = needsFor(valueName);
    return value(
        std::move(name), std::move(valueName), std::move(help),
        [&out](const std::string& v) {
            out.push_back(v);
            return true;
        },
        std::move(needs));
}

Args& Args::number(std::string name, std::string valueName, std::string help, double& out, double min, double max,
                   std::string needs) {
    return value(
        std::move(name), std::move(valueName), std::move(help),
        [&out, min, max](const std::string& v) {
            double d;
            // The caller's variable is written only once the value has passed, so a refused one
            // leaves the default in place. Both limits are allowed values.
            if (!parseNumber(v, d) || d < min || d > max) return false;
            out = d;
            return true;
        },
        std::move(needs));
}

Args& Args::whole(std::string name, std::string valueName, std::string help, long& out, long min, long max,
                  std::string needs) {
    return value(
        std::move(name), std::move(valueName), std::move(help),
        [&out, min, max](const std::string& v) {
            long n;
            if (!parseWhole(v, n) || n < min || n > max) return false;
            out = n;
            return true;
        },
        std::move(needs));
}

Args& Args::flag(std::string name, std::string help, bool& out) {
    // The reader stays empty here; parse() must test the flag pointer before it would call one.
    options_.push_back({std::move(name), "", std::move(help), {}, "", &out, std::exchange(pendingHeading_, {})});
    return *this;
}

Args& Args::note(std::string line) {
    notes_.push_back(std::move(line));
    return *this;
}

Args& Args::heading(std::string title) {
    // Held until the next option is added, which takes it and clears it. Later options carry no
    // heading and so print beneath the same one; a heading with no option after it is not printed.
    pendingHeading_ = std::move(title);
    return *this;
}

int Args::parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Arguments are handled in order: a bad one before --help is reported with code 2, and one
        // after it is not looked at.
        if (a == "--help" || a == "-h") {
            usage(out);
            return 0;
        }
        // With two options of the same name, the one added first is found.
        auto it = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == a; });
        if (it == options_.end()) return fail(err, "unknown argument \"" + a + "\"");
        if (it->flag) {
            *it->flag = true;
            continue;
        }
        // The next option where the value should be is a missing value.
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) return fail(err, it->error);
        // A single dash passes the test above, so "-2" reaches the reader as a value. The ++i
        // steps over the value, which would otherwise be looked up as an option.
        if (!it->read(args[++i])) return fail(err, it->error);
    }
    return kGo;
}

int Args::fail(std::ostream& err, const std::string& message) const {
    err << program_ << ": " << message << "\nusage: " << program_ << " " << synopsis_ << "  (" << program_
        << " --help lists the options)\n";
    return 2;
}

void Args::usage(std::ostream& out) const {
    out << "usage: " << program_ << " " << synopsis_ << "\n" << summary_ << "\n";
    auto left = [](const Option& o) { return o.valueName.empty() ? o.name : o.name + " " + o.valueName; };
    size_t width = 6;  // "--help"
    for (auto& o : options_) width = std::max(width, left(o).size());
    // Help texts wrap at about 100 columns, under their own start.
    auto line = [&](const std::string& l, const std::string& help) {
        // width is at least the length of each left part, so this unsigned subtraction cannot wrap
        // round.
        out << "  " << l << std::string(width - l.size() + 2, ' ');
        // With width 20 the help starts at column 24 and has 76 columns. From width 56 on it keeps
        // 40 and the line may run past 100, which also stops the subtraction from going below
        // zero.
        const size_t room = width + 4 < 60 ? 100 - width - 4 : 40;
        size_t col = 0;
        std::istringstream words(help);
        for (std::string w; words >> w;) {
            // A word longer than the room is printed whole on its own line: the break needs col >
            // 0, so no empty line comes before it.
            if (col > 0 && col + 1 + w.size() > room) {
                out << "\n" << std::string(width + 4, ' ');
                col = 0;
            } else if (col > 0) {
                out << ' ';
                ++col;
            }
            out << w;
            col += w.size();
        }
        out << "\n";
    };
    out << "\noptions:\n";
    line("--help", "prints this and exits");
    for (auto& o : options_) {
        if (!o.heading.empty()) out << "\n" << o.heading << ":\n";
        line(left(o), o.help);
    }
    if (!notes_.empty()) out << "\n";
    for (auto& n : notes_) out << n << "\n";
}

namespace {
// A decimal number as it is written: digits with an optional sign, point and exponent ("0.5",
// "-2", "1e-3"). No spaces, no hexadecimal, no "inf" or "nan".
bool decimal(std::string_view s, double& out) {
    size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
    // Digits on both sides of the point count together: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t exp = 0;
        if (++i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++exp;
        if (exp == 0) return false;
    }
    if (i != s.size()) return false;
    // strtod reads the very same text: what was checked above is all it sees.
    std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // An overflow such as "1e999" is refused as not finite. out has been written by then, which is
    // why number() reads into a local first.
    return end == text.c_str() + text.size() && std::isfinite(out);
}
}  // namespace

bool Args::parseNumber(const std::string& s, double& out) {
    auto slash = s.find('/');
    if (slash == std::string::npos) return decimal(s, out);
    // Each side must be a decimal by itself, so "1/2/3" fails on its second part "2/3". The result
    // is checked again because two finite parts can still overflow, as in "1e300/1e-300".
    double a, b;
    if (!decimal(std::string_view(s).substr(0, slash), a) || !decimal(std::string_view(s).substr(slash + 1), b) ||
        b == 0)
        return false;
    out = a / b;
    return std::isfinite(out);
}

bool Args::parseWhole(const std::string& s, long& out) {
    // Decimal digits with an optional minus, and nothing else: "0x10", "1e5" and " 5" are no
    // whole numbers here, and one too large for a long is refused, not rounded.
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first == last || *first == '+') return false;
    // from_chars stops at the first character that does not fit, so "12a" is caught by the
    // comparison with last, though out already holds 12. A number beyond a long sets ec and leaves
    // out as it was.
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

}  // namespace app
