/*
 * Turns JSON text into a Setup and a Setup back into JSON text. Reading parses the bytes with a
 * callback that watches for repeated keys, takes the fields one by one through Fields, and last
 * reads the formulas against the parameters found. The first rule broken ends the work with a
 * SetupError holding a translated reason, so a caller gets a whole Setup or none. Writing passes
 * its own text through the reader before returning it, so both directions keep the same rules.
 */
#include "pages/roadswheels/setupfile.h"

#include "core/expression.h"
#include "core/spoken.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/roadswheelstexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <span>

namespace {

using Json = nlohmann::ordered_json;

// Written by writeSetup and compared exactly by readObject: with another value here, setups saved
// before are refused.
constexpr std::string_view formatName = "bumpwalk-setup";

// The context of the reasons in the translations, that of the box that shows them.
struct SetupFiles {
    SPOKEN_CONTEXT(SetupFiles)
};

// Refuses the text: `reason` is a sentence of the user's language, filled with `args`.
[[noreturn]] void refuse(const std::string& reason,
                         std::initializer_list<std::string_view> args = {}) {
    throw SetupError(filled(reason, args));
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The shortest decimal that reads back as `value`, with the separator of the messages.
std::string number(double value, std::string_view separator) {
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so the buffer is long enough and the error code needs no check.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    // std::to_chars writes a point whatever the locale. With "," as separator 0.5 becomes 0,5,
    // while 3 has no point and stays as it is.
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// Refuses a text that is not JSON at byte `offset` (0-based), with the line and column where an
// editor shows it.
[[noreturn]] void refuseAt(std::string_view bytes, std::size_t offset) {
    // An offset past the end is brought back to the end, so substr gets a range inside the text.
    const std::string_view before = bytes.substr(0, std::min(offset, bytes.size()));
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto lineStart = before.rfind('\n');
    const std::size_t column =
        (lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1) + 1;
    refuse(SetupFiles::tr("it is not a Bumpwalk setup: it is not JSON text at line %1, column %2."),
           {std::to_string(line), std::to_string(column)});
}

// Refuses a key that an object of the text holds twice, which JSON readers take in different ways.
class DuplicateKeys {
public:
    // Called by the JSON parser at each event. A set is pushed where an object opens and popped
    // where it closes, so the last set belongs to the innermost open object, and the same key may
    // stand in two different objects, as "name" does in each parameter.
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keys_.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            keys_.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!keys_.back().insert(parsed.get_ref<const std::string&>()).second) {
                refuse(SetupFiles::tr("it holds the key \"%1\" twice in one object."),
                       {parsed.get_ref<const std::string&>()});
            }
            break;
        default:
            break;
        }
        // True tells the parser to keep the value; false would drop it from the result.
        return true;
    }

private:
    // One set of keys for each object open at this point of the text, the outermost first.
    std::vector<std::set<std::string>> keys_;
};

Json parseJson(std::string_view bytes) {
    // Checked before parsing, so that an oversized text costs no parsing time; a text of exactly
    // maxSetupBytes still passes.
    if (bytes.size() > maxSetupBytes) {
        refuse(SetupFiles::tr("it is larger than 1 MiB, far larger than a setup."));
    }
    // Json::parse skips this mark silently, so it has to be looked for beforehand.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        refuse(SetupFiles::tr("it starts with a byte order mark, which a setup has not."));
    }
    try {
        // The last two arguments make the parser throw on a syntax error and treat comments as
        // one.
        return Json::parse(bytes, DuplicateKeys(), true, false);
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1 and reports the end of the text as one past the last
        // byte: for the single byte "{" the position is 2, larger than the size 1.
        if (e.byte > bytes.size()) {
            refuse(SetupFiles::tr("it is not a Bumpwalk setup: its JSON text ends too early."));
        }
        // From the parser's count from 1 to an offset from 0; a position of 0 stays 0 instead of
        // wrapping round to a huge offset.
        refuseAt(bytes, e.byte == 0 ? 0 : e.byte - 1);
    } catch (const Json::out_of_range&) {
        // Thrown for a number such as 1e999, which would be infinite as a double.
        refuse(SetupFiles::tr("it holds a number too large for a double."));
    }
}

// The fields of one JSON object, each taken once: the setup's own, or those of a parameter, which
// the messages name by its number in the list or by its name in quotes.
class Fields {
public:
    // Keeps a reference to `object` and a view of `separator`, so both must outlive it. An empty
    // `parameter` stands for the setup's own object and picks the setup's sentences in refuseKey.
    Fields(const Json& object, std::string_view separator, std::string parameter = {})
        : object_(object), separator_(separator), parameter_(std::move(parameter)) {}

    // Marks the key as taken, which is what noOthers goes by: an optional key that is present must
    // be fetched through here too. The reference returned points into the object.
    const Json& field(std::string_view key) {
        const auto found = object_.find(key);
        if (found == object_.end()) {
            refuseKey(SetupFiles::tr("its \"%1\" is missing."),
                      SetupFiles::tr("its parameter %1's \"%2\" is missing."), key);
        }
        taken_.insert(std::string(key));
        return *found;
    }

    // Does not take the key, so noOthers still refuses it unless it is fetched afterwards.
    bool has(std::string_view key) const { return object_.contains(key); }

    std::string text(std::string_view key) {
        const Json& value = field(key);
        if (!value.is_string()) {
            refuseKey(SetupFiles::tr("its \"%1\" is not a text."),
                      SetupFiles::tr("its parameter %1's \"%2\" is not a text."), key);
        }
        return value.get<std::string>();
    }

    // A whole number of the setup's own.
    long long whole(std::string_view key) {
        const Json& value = field(key);
        // True for signed and unsigned integers alike, but not for 2.0, which the parser holds as
        // a floating-point number.
        if (!value.is_number_integer()) {
            refuse(SetupFiles::tr("its \"%1\" is not a whole number."), {key});
        }
        // Beyond the signed 64 bits, as large as they go: the messages write the number as the
        // text has it.
        return value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{1} << 62
                   ? std::int64_t{1} << 62
                   : value.get<long long>();
    }

    // A number of a parameter's.
    double real(std::string_view key) {
        const Json& value = field(key);
        if (!value.is_number()) {
            refuse(SetupFiles::tr("its parameter %1's \"%2\" is not a number."), {parameter_, key});
        }
        // An integer in the text is converted, so 1 and 1.0 read alike.
        const double read = value.get<double>();
        // Written as a negated "at most", so that a value that is not a number would be refused
        // too.
        if (!(std::fabs(read) <= maxSetupNumber)) {
            refuse(SetupFiles::tr("its parameter %1's \"%2\" is larger than %3 in size."),
                   {parameter_, key, number(maxSetupNumber, separator_)});
        }
        return read;
    }

    // Every key of the object was taken.
    void noOthers() const {
        // Has to come after all other fetches from the same Fields, or keys not yet taken are
        // refused as unknown.
        for (const auto& [key, value] : object_.items()) {
            if (!taken_.contains(key)) {
                refuseKey(SetupFiles::tr("its key \"%1\" is not one of a setup."),
                          SetupFiles::tr("its parameter %1's key \"%2\" is not one of a setup."),
                          key);
            }
        }
    }

private:
    // Refuses `key` with the setup's sentence (%1 the key) or, in a parameter, the parameter's (%1
    // the parameter, %2 the key).
    [[noreturn]] void refuseKey(const std::string& ofSetup, const std::string& ofParameter,
                                std::string_view key) const {
        if (parameter_.empty()) {
            refuse(ofSetup, {key});
        }
        refuse(ofParameter, {parameter_, key});
    }

    const Json& object_;
    std::string_view separator_;
    std::string parameter_;
    std::set<std::string> taken_;
};

// Refuses `name`, parameter `which`'s, where it cannot be a parameter's.
void checkName(const std::string& name, const std::string& which) {
    // Plain ASCII ranges, independent of the locale: the bytes of a letter such as é match neither
    // test, so such a name is refused.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !(letter(name.front()) || name.front() == '_') ||
        !std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || digit(c) || c == '_'; })) {
        refuse(SetupFiles::tr("its parameter %1's name \"%2\" is not a name: letters, digits and "
                              "\"_\", not starting with a digit."),
               {which, name});
    }
    // The check above leaves ASCII characters alone, so the size in bytes is the number of
    // characters here.
    if (name.size() > Expression::maxNameCharacters) {
        refuse(SetupFiles::tr("its parameter %1's name \"%2\" is longer than %3 characters."),
               {which, name, std::to_string(Expression::maxNameCharacters)});
    }
    if (isFunctionName(name)) {
        refuse(SetupFiles::tr("its parameter %1's name \"%2\" is a function."), {which, name});
    }
    // These comparisons heed case: "Pi" or "X" is not caught by them.
    if (name == "pi" || name == "e") {
        refuse(SetupFiles::tr("its parameter %1's name \"%2\" is a constant."), {which, name});
    }
    if (name == "x") {
        refuse(SetupFiles::tr("its parameter %1's name \"%2\" is the road's variable."),
               {which, name});
    }
    if (name == "t") {
        refuse(SetupFiles::tr("its parameter %1's name \"%2\" is the wheel's variable."),
               {which, name});
    }
}

// Reads one entry of the list, `index` counted from 0 and shown from 1. The name is read and
// checked first, so that the messages after it can call the parameter by its name instead of its
// number.
SetupParameter readParameter(const Json& item, std::size_t index, std::string_view separator) {
    const std::string which = std::to_string(index + 1);
    if (!item.is_object()) {
        refuse(SetupFiles::tr("its parameter %1 is not an object."), {which});
    }
    Fields fields(item, separator, which);
    SetupParameter parameter;
    parameter.name = fields.text("name");
    checkName(parameter.name, which);
    // A second reader over the same object, with its own empty record of taken keys.
    Fields named(item, separator, inQuotes(parameter.name));
    parameter.value = named.real("value");
    parameter.from = named.real("from");
    parameter.to = named.real("to");
    parameter.step = named.real("step");
    // Fetched again for the record alone: the name was taken through `fields`, and without this
    // noOthers would refuse "name" as unknown.
    named.field("name");
    named.noOthers();
    const std::string& name = parameter.name;
    const std::string from = number(parameter.from, separator);
    const std::string to = number(parameter.to, separator);
    // From here on each check builds on the ones before: once From is below To, the range To -
    // From that the step is measured against is positive.
    if (parameter.from > parameter.to) {
        refuse(SetupFiles::tr("its parameter \"%1\" has From %2 above To %3."), {name, from, to});
    }
    if (parameter.from == parameter.to) {
        refuse(SetupFiles::tr("its parameter \"%1\" has From and To both %2: its slider has no "
                              "range to move in."),
               {name, from});
    }
    const std::string step = number(parameter.step, separator);
    // A step of 0 is accepted, and so is one equal to the whole range: from 0 to 2 a step of 2
    // passes and 2.5 is refused.
    if (parameter.step < 0) {
        refuse(SetupFiles::tr("its parameter \"%1\" has a step of %2, below 0."), {name, step});
    }
    if (parameter.step > parameter.to - parameter.from) {
        refuse(
            SetupFiles::tr("its parameter \"%1\" has a step of %2, larger than its range of %3."),
            {name, step, number(parameter.to - parameter.from, separator)});
    }
    // Both ends belong to the range. The value need not lie a whole number of steps from From.
    if (parameter.value < parameter.from || parameter.value > parameter.to) {
        refuse(SetupFiles::tr("its parameter \"%1\" has the value %2, outside its range from %3 "
                              "to %4."),
               {name, number(parameter.value, separator), from, to});
    }
    return parameter;
}

// An expression's message as the reason after the file's name: "the road y(x) = ... cannot be
// read: ...".
std::string lowercaseFirst(std::string message) {
    // Changes a capital from A to Z and leaves other first characters alone, such as the first
    // byte of a non-ASCII letter in a translation.
    if (!message.empty() && message.front() >= 'A' && message.front() <= 'Z') {
        message.front() = static_cast<char>(message.front() - 'A' + 'a');
    }
    return message;
}

// Reads the formulas that the pair made last needs, and the others where they are typed; the
// names the formulas use, of the parameters.
std::set<std::string> checkFormulas(const Setup& setup) {
    // The table keeps pointers into this vector, so it gets its full size at once: growing it
    // later could move the values and leave the pointers dangling. The entries stay 0, not the
    // parameters' own values.
    std::vector<double> values(setup.parameters.size());
    ParameterTable table;
    for (std::size_t i = 0; i < setup.parameters.size(); ++i) {
        table.push_back({setup.parameters[i].name, &values[i]});
    }
    const struct {
        ExpressionKind kind;
        const std::string& text;
        bool needed;
    } formulas[] = {
        {ExpressionKind::Road, setup.road, setup.made == SetupMade::Wheel},
        {ExpressionKind::Period, setup.period, setup.made == SetupMade::Wheel},
        {ExpressionKind::Wheel, setup.wheel, setup.made == SetupMade::Road},
    };
    std::set<std::string> used;
    for (const auto& formula : formulas) {
        // A setup made from the road's formulas may leave the wheel's empty, and the other way
        // round. A formula that is typed is read even if it is not needed, so an error in it
        // refuses the setup.
        if (!formula.needed && formula.text.empty()) {
            continue;
        }
        try {
            // Read with the setup's parameters, a name that is none of them is refused.
            const Expression read(formula.kind, formula.text, table);
            const std::vector<std::string> its = parameterNames(formula.kind, formula.text);
            used.insert(its.begin(), its.end());
        } catch (const ExpressionError& e) {
            // Rethrown as a SetupError, so that callers meet a bad formula in the same way as a
            // bad field.
            throw SetupError(lowercaseFirst(expressionMessage(e.fault())));
        }
    }
    return used;
}

Setup readObject(const Json& json, std::string_view separator) {
    // The order of the tests matters: looking up "format" with [] on a constant object needs the
    // key to be there.
    if (!json.is_object() || !json.contains("format") || json["format"] != formatName) {
        refuse(SetupFiles::tr("it is not a Bumpwalk setup."));
    }
    Fields fields(json, separator);
    // Already compared above; fetched so that noOthers counts it as taken.
    fields.field("format");
    const long long version = fields.whole("version");
    // Checked before the other fields, so that a setup of a later version is refused for its
    // version and not for a key unknown here. The message quotes the JSON value, since whole() may
    // have cut the number.
    if (version > setupVersion) {
        refuse(SetupFiles::tr("it is a setup of version %1, made by a newer Bumpwalk: this one "
                              "reads version %2."),
               {json["version"].dump(), std::to_string(setupVersion)});
    }
    if (version < 1) {
        refuse(SetupFiles::tr("its version %1 is no version of the format."),
               {std::to_string(version)});
    }
    Setup setup;
    setup.road = fields.text("road");
    setup.period = fields.text("period");
    setup.wheel = fields.text("wheel");
    const long long periods = fields.whole("periods");
    if (periods < fewestSetupPeriods || periods > mostSetupPeriods) {
        refuse(SetupFiles::tr("its \"periods\" (N) is %1, not from %2 to %3."),
               {json["periods"].dump(), std::to_string(fewestSetupPeriods),
                std::to_string(mostSetupPeriods)});
    }
    // The range check above comes first, so the narrowing happens on a number already within the
    // setup's limits.
    setup.periods = static_cast<int>(periods);
    const std::string made = fields.text("made");
    if (made != "wheel" && made != "road") {
        refuse(SetupFiles::tr("its \"made\" is \"%1\", neither \"wheel\" nor \"road\"."), {made});
    }
    setup.made = made == "wheel" ? SetupMade::Wheel : SetupMade::Road;
    const Json& parameters = fields.field("parameters");
    if (!parameters.is_array()) {
        refuse(SetupFiles::tr("its \"parameters\" is not a list."));
    }
    if (parameters.size() > Expression::maxParameters) {
        refuse(SetupFiles::tr("it has %1 parameters, at most %2."),
               {std::to_string(parameters.size()), std::to_string(Expression::maxParameters)});
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        SetupParameter parameter = readParameter(parameters[i], i, separator);
        // Compares with the parameters read so far, so the later of two equal names is the one
        // refused. A linear search will do, as the list's length was limited above.
        const bool twice = std::any_of(setup.parameters.begin(), setup.parameters.end(),
                                       [&](const auto& p) { return p.name == parameter.name; });
        if (twice) {
            refuse(SetupFiles::tr("its parameter \"%1\" is there twice."), {parameter.name});
        }
        setup.parameters.push_back(std::move(parameter));
    }
    // The one optional key. writeSetup leaves it out when the example is empty, and then the field
    // keeps its initial value here.
    if (fields.has("example")) {
        setup.example = fields.text("example");
        const std::span<const RoadWheelExample> examples = roadWheelExamples();
        if (std::none_of(examples.begin(), examples.end(),
                         [&](const RoadWheelExample& e) { return e.name == setup.example; })) {
            refuse(SetupFiles::tr("its \"example\" \"%1\" is not one of the examples."),
                   {setup.example});
        }
    }
    // Placed after "example", the last key to be taken.
    fields.noOthers();
    const std::set<std::string> used = checkFormulas(setup);
    // A name used in a formula that is typed but not needed counts as used as well.
    for (const SetupParameter& parameter : setup.parameters) {
        if (!used.contains(parameter.name)) {
            refuse(SetupFiles::tr("its parameter \"%1\" is used by none of the formulas."),
                   {parameter.name});
        }
    }
    return setup;
}

} // namespace

// The separator shapes the numbers in messages alone; the numbers in the text itself follow JSON
// and have a point.
Setup readSetup(std::string_view bytes, std::string_view separator) {
    return readObject(parseJson(bytes), separator);
}

// Throws a SetupError instead of returning a text that readSetup would refuse. The ordered JSON
// type keeps keys as they are inserted, so the order of these statements is the order in the text.
std::string writeSetup(const Setup& setup) {
    Json json;
    json["format"] = formatName;
    json["version"] = setupVersion;
    if (!setup.example.empty()) {
        json["example"] = setup.example;
    }
    json["road"] = setup.road;
    json["period"] = setup.period;
    json["wheel"] = setup.wheel;
    json["periods"] = setup.periods;
    json["made"] = setup.made == SetupMade::Wheel ? "wheel" : "road";
    // Set explicitly, since the reader demands a list even where there are no parameters.
    json["parameters"] = Json::array();
    for (const SetupParameter& parameter : setup.parameters) {
        Json item;
        item["name"] = parameter.name;
        item["value"] = parameter.value;
        item["from"] = parameter.from;
        item["to"] = parameter.to;
        item["step"] = parameter.step;
        json["parameters"].push_back(std::move(item));
    }
    std::string text;
    try {
        // Indents by 2 spaces and writes non-ASCII characters as they are. The strict handler
        // throws on bytes that are not UTF-8 instead of replacing or dropping them.
        text = json.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
    } catch (const Json::type_error&) {
        refuse(SetupFiles::tr("a text of the setup is not UTF-8."));
    }
    // Called for its checks, the result is not needed. An infinite value, for example, is written
    // as null, which the reader refuses as not a number.
    readSetup(text, ".");
    return text;
}
