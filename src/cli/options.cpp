/*
 * Declares the command-line options with CLI11, checks their values and turns the result of
 * parsing into a ParsedCommandLine. Most options write straight into the CliOptions inside the
 * result. The two separator options are read as strings and cut down to one character only after a
 * successful parse. Help and version requests come back as Outcome::Help with the text to print,
 * and any parse error comes back as Outcome::Error with a one-line complaint; main chooses the
 * stream and the exit status.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include "app_info.h"
#include "cli/key_names.h"

namespace oskel::cli {

namespace {

// Printed at the top of --help; the key table and the exit statuses follow in the footer.
constexpr const char* Description =
    "Presses the keys of the Oskel calculator in order, as clicks on its keys, then prints\n"
    "the display. A program run started by a key runs to its end before the next key.\n"
    "With \"-\" as the only KEY, keys are read from standard input, separated by white\n"
    "space, and each is pressed as it is read; \"#\" starts a comment. With no KEY and a\n"
    "terminal on standard input, keys are read line by line and the display is printed\n"
    "after each line (type help there for the keys, quit or Ctrl-D to end). ON ends the\n"
    "session.";

// A heading with its rows below: the manual page makes a section of it.
constexpr const char* ExitStatus =
    "Exit status:\n"
    "  0  done\n"
    "  1  a file could not be read or written, or another calculator holds the state folder\n"
    "  2  a bad option or key\n";

// Accepts exactly "." or ","; a CLI11 validator returns an empty string for a good value and the
// complaint otherwise.
const CLI::Validator PointOrComma(
    [](std::string& value) {
        return value == "." || value == "," ? "" : "must be \".\" or \",\", not \"" + value + "\"";
    },
    "C");

// At least one step: with none, every program would stop before its first step.
const CLI::Validator StepCount(
    [](std::string& value) {
        // Nineteen digits stay below 10^19, which is under 2^64 (about 1.8 × 10^19), so
        // 9999999999999999999 still fits the unsigned 64-bit counter.
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        // At most 19 digits, so that every value fits the counter.
        if (!digits || value.size() > 19) return "must be a whole number of steps, not \"" + value + "\"";
        // Digits that are all zeros, such as "0" or "000", are turned down; leading zeros before
        // any other digit pass.
        return value.find_first_not_of('0') == std::string::npos ? std::string("must be at least 1")
                                                                 : std::string();
    },
    "N");

// An empty directory name would mean no state file at all, and a script would not notice.
const CLI::Validator SomeDirectory(
    [](std::string& value) { return value.empty() ? std::string("must name a directory") : std::string(); },
    "DIR");

// The parser's words, but for an option given without its value, where they would name
// the value's inner type ("--state-dir: 1 required TEXT:DIR missing").
std::string Complaint(const CLI::ParseError& error) {
    // Example: "--state-dir: 1 required TEXT:DIR missing" is cut at its first colon and becomes
    // "--state-dir: a value is missing"; every other error keeps CLI11's text.
    const std::string text = error.what();
    const std::size_t colon = text.find(':');
    const bool valueMissing = dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
                              text.ends_with(" missing") && colon != std::string::npos;
    return valueMissing ? text.substr(0, colon) + ": a value is missing" : text;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    CliOptions& options = parsed.Options;
    // Read as a string so the validator can quote a wrong value in full; the default "." keeps
    // front() valid when the option is not given.
    std::string decimalSeparator = ".";
    // Left empty when the option is not given, so RadixMark stays unset and the state keeps its
    // own mark.
    std::string radixMark;

    CLI::App app(Description, "oskel-cli");
    // The help text ends with the key table and then the exit statuses.
    app.footer(std::string("\n") + KeyNamesHelp() + "\n" + ExitStatus);
    app.get_formatter()->label("Positionals", "Arguments");
    app.set_help_flag("-h,--help", "print this help and exit");
    app.set_version_flag("--version", std::string("oskel-cli ") + ProgramVersion,
                         "print the version and exit");
    app.add_flag("--json", options.Json, "print the whole state as one JSON object");
    app.add_flag("--trace", options.Trace, "after each key print the key, a tab and the display");
    app.add_option("--decimal-separator", decimalSeparator,
                   "the system's decimal separator, \".\" (default) or \",\"")
        ->check(PointOrComma)
        ->option_text("C");
    app.add_option("--radix-mark", radixMark, "the radix mark the display shows, \".\" or \",\"")
        ->check(PointOrComma)
        ->option_text("C");
    app.add_option("--load", options.LoadFile, "load a program file before the keys")->option_text("FILE");
    app.add_option("--save", options.SaveFile, "save the program to a file after the keys")
        ->option_text("FILE");
    app.add_option("--import", options.ImportFile, "load a program listing before the keys")
        ->option_text("FILE");
    app.add_option(
           "--export", options.ExportFile,
           "write the program's listing after the keys (\"-\": to standard output, in place of the display)")
        ->option_text("FILE");
    app.add_flag("--tape", options.Tape, "print the paper tape's lines to standard error as they print");
    app.add_option("--state-dir", options.StateDirectory,
                   "read the state file from DIR at start, write it at the end (DIR is made if need be)")
        ->check(SomeDirectory)
        ->option_text("DIR");
    app.add_option("--max-steps", options.MaxSteps,
                   "the most steps one program run may take (default 100000000)")
        ->check(StepCount)
        ->option_text("N");
    app.add_option("KEY", options.Keys, "keycodes or key names, or \"-\" alone for standard input")
        ->option_text(" ");

    // CLI11 signals help and version with exceptions derived from ParseError, so they must be
    // caught before the general ParseError handler.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        parsed.Result = ParsedCommandLine::Outcome::Help;
        parsed.Text = app.help();
        return parsed;
    } catch (const CLI::CallForVersion& version) {
        // Version shares Help's outcome, so main prints it to standard output and exits with 0.
        parsed.Result = ParsedCommandLine::Outcome::Help;
        parsed.Text = std::string(version.what()) + "\n";
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.Result = ParsedCommandLine::Outcome::Error;
        parsed.Text = Complaint(error);
        return parsed;
    }
    // The validator allows only "." or ",", so front() is the whole value.
    options.DecimalSeparator = decimalSeparator.front();
    if (!radixMark.empty()) options.RadixMark = radixMark.front();
    return parsed;
}

}  // namespace oskel::cli
