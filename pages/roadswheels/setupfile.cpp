#include "pages/roadswheels/setupfile.h"

#include "core/expression.h"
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

constexpr std::string_view formatName = "bumpwalk-setup";

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The shortest decimal that reads back as `value`, with the separator of the messages.
std::string number(double value, std::string_view separator) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// Where byte `offset` (0-based) of the text lies, for a reader who opens it in an editor.
std::string lineAndColumn(std::string_view bytes, std::size_t offset) {
    const std::string_view before = bytes.substr(0, std::min(offset, bytes.size()));
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto lineStart = before.rfind('\n');
    const std::size_t column =
        (lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Refuses a key that an object of the text holds twice, which JSON readers take in different ways.
class DuplicateKeys {
public:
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
                throw SetupError("it holds the key " +
                                 inQuotes(parsed.get_ref<const std::string&>()) +
                                 " twice in one object.");
            }
            break;
        default:
            break;
        }
        return true;
    }

private:
    std::vector<std::set<std::string>> keys_;
};

Json parseJson(std::string_view bytes) {
    if (bytes.size() > maxSetupBytes) {
        throw SetupError("it is larger than 1 MiB, far larger than a setup.");
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        throw SetupError("it starts with a byte order mark, which a setup has not.");
    }
    try {
        return Json::parse(bytes, DuplicateKeys(), true, false);
    } catch (const Json::parse_error& e) {
        if (e.byte > bytes.size()) {
            throw SetupError("it is not a Bumpwalk setup: its JSON text ends too early.");
        }
        throw SetupError("it is not a Bumpwalk setup: it is not JSON text at " +
                         lineAndColumn(bytes, e.byte == 0 ? 0 : e.byte - 1) + ".");
    } catch (const Json::out_of_range&) {
        throw SetupError("it holds a number too large for a double.");
    }
}

// The fields of one JSON object, each taken once, with the name the messages give the object.
class Fields {
public:
    Fields(const Json& object, std::string owner, std::string_view separator)
        : object_(object), owner_(std::move(owner)), separator_(separator) {}

    [[noreturn]] void fail(const std::string& what) const { throw SetupError(owner_ + what); }

    const Json& field(std::string_view key) {
        const auto found = object_.find(key);
        if (found == object_.end()) {
            fail(inQuotes(key) + " is missing.");
        }
        taken_.insert(std::string(key));
        return *found;
    }

    bool has(std::string_view key) const { return object_.contains(key); }

    std::string text(std::string_view key) {
        const Json& value = field(key);
        if (!value.is_string()) {
            fail(inQuotes(key) + " is not a text.");
        }
        return value.get<std::string>();
    }

    long long whole(std::string_view key) {
        const Json& value = field(key);
        if (!value.is_number_integer()) {
            fail(inQuotes(key) + " is not a whole number.");
        }
        // Beyond the signed 64 bits, as large as they go: the messages write the number as the
        // text has it.
        return value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{1} << 62
                   ? std::int64_t{1} << 62
                   : value.get<long long>();
    }

    double real(std::string_view key) {
        const Json& value = field(key);
        if (!value.is_number()) {
            fail(inQuotes(key) + " is not a number.");
        }
        const double read = value.get<double>();
        if (!(std::fabs(read) <= maxSetupNumber)) {
            fail(inQuotes(key) + " is larger than " + number(maxSetupNumber, separator_) +
                 " in size.");
        }
        return read;
    }

    // Every key of the object was taken.
    void noOthers() const {
        for (const auto& [key, value] : object_.items()) {
            if (!taken_.contains(key)) {
                fail("key " + inQuotes(key) + " is not one of a setup.");
            }
        }
    }

private:
    const Json& object_;
    std::string owner_;
    std::string_view separator_;
    std::set<std::string> taken_;
};

// Why `name` cannot be a parameter, or nothing.
std::string nameFault(const std::string& name) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !(letter(name.front()) || name.front() == '_') ||
        !std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || digit(c) || c == '_'; })) {
        return "is not a name: letters, digits and \"_\", not starting with a digit";
    }
    if (name.size() > Expression::maxNameCharacters) {
        return "is longer than " + std::to_string(Expression::maxNameCharacters) + " characters";
    }
    if (isFunctionName(name)) {
        return "is a function";
    }
    if (name == "pi" || name == "e") {
        return "is a constant";
    }
    if (name == "x") {
        return "is the road's variable";
    }
    if (name == "t") {
        return "is the wheel's variable";
    }
    return {};
}

SetupParameter readParameter(const Json& item, std::size_t index, std::string_view separator) {
    const std::string which = "parameter " + std::to_string(index + 1);
    if (!item.is_object()) {
        throw SetupError("its " + which + " is not an object.");
    }
    Fields fields(item, "its " + which + "'s ", separator);
    SetupParameter parameter;
    parameter.name = fields.text("name");
    const std::string fault = nameFault(parameter.name);
    if (!fault.empty()) {
        fields.fail("name " + inQuotes(parameter.name) + " " + fault + ".");
    }
    Fields named(item, "its parameter " + inQuotes(parameter.name) + "'s ", separator);
    parameter.value = named.real("value");
    parameter.from = named.real("from");
    parameter.to = named.real("to");
    parameter.step = named.real("step");
    named.field("name");
    named.noOthers();
    const std::string name = "its parameter " + inQuotes(parameter.name);
    if (parameter.from > parameter.to) {
        throw SetupError(name + " has From " + number(parameter.from, separator) + " above To " +
                         number(parameter.to, separator) + ".");
    }
    if (parameter.from == parameter.to) {
        throw SetupError(name + " has From and To both " + number(parameter.from, separator) +
                         ": its slider has no range to move in.");
    }
    if (parameter.step < 0 || parameter.step > parameter.to - parameter.from) {
        throw SetupError(name + " has a step of " + number(parameter.step, separator) +
                         (parameter.step < 0
                              ? ", below 0."
                              : ", larger than its range of " +
                                    number(parameter.to - parameter.from, separator) + "."));
    }
    if (parameter.value < parameter.from || parameter.value > parameter.to) {
        throw SetupError(name + " has the value " + number(parameter.value, separator) +
                         ", outside its range from " + number(parameter.from, separator) + " to " +
                         number(parameter.to, separator) + ".");
    }
    return parameter;
}

// An expression's message as the reason after the file's name: "the road y(x) = ... cannot be
// read: ...".
std::string lowercaseFirst(std::string message) {
    if (!message.empty() && message.front() >= 'A' && message.front() <= 'Z') {
        message.front() = static_cast<char>(message.front() - 'A' + 'a');
    }
    return message;
}

// Reads the formulas that the pair made last needs, and the others where they are typed; the
// names the formulas use, of the parameters.
std::set<std::string> checkFormulas(const Setup& setup) {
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
        if (!formula.needed && formula.text.empty()) {
            continue;
        }
        try {
            // Read with the setup's parameters, a name that is none of them is refused.
            const Expression read(formula.kind, formula.text, table);
            const std::vector<std::string> its = parameterNames(formula.kind, formula.text);
            used.insert(its.begin(), its.end());
        } catch (const ExpressionError& e) {
            throw SetupError(lowercaseFirst(expressionMessage(e.fault())));
        }
    }
    return used;
}

Setup readObject(const Json& json, std::string_view separator) {
    if (!json.is_object() || !json.contains("format") || json["format"] != formatName) {
        throw SetupError("it is not a Bumpwalk setup.");
    }
    Fields fields(json, "its ", separator);
    fields.field("format");
    const long long version = fields.whole("version");
    if (version > setupVersion) {
        throw SetupError("it is a setup of version " + json["version"].dump() +
                         ", made by a newer Bumpwalk: this one reads version " +
                         std::to_string(setupVersion) + ".");
    }
    if (version < 1) {
        throw SetupError("its version " + std::to_string(version) +
                         " is no version of the format.");
    }
    Setup setup;
    setup.road = fields.text("road");
    setup.period = fields.text("period");
    setup.wheel = fields.text("wheel");
    const long long periods = fields.whole("periods");
    if (periods < fewestSetupPeriods || periods > mostSetupPeriods) {
        fields.fail("\"periods\" (N) is " + json["periods"].dump() + ", not from " +
                    std::to_string(fewestSetupPeriods) + " to " + std::to_string(mostSetupPeriods) +
                    ".");
    }
    setup.periods = static_cast<int>(periods);
    const std::string made = fields.text("made");
    if (made != "wheel" && made != "road") {
        fields.fail("\"made\" is " + inQuotes(made) + ", neither \"wheel\" nor \"road\".");
    }
    setup.made = made == "wheel" ? SetupMade::Wheel : SetupMade::Road;
    const Json& parameters = fields.field("parameters");
    if (!parameters.is_array()) {
        fields.fail("\"parameters\" is not a list.");
    }
    if (parameters.size() > Expression::maxParameters) {
        throw SetupError("it has " + std::to_string(parameters.size()) + " parameters, at most " +
                         std::to_string(Expression::maxParameters) + ".");
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        SetupParameter parameter = readParameter(parameters[i], i, separator);
        const bool twice = std::any_of(setup.parameters.begin(), setup.parameters.end(),
                                       [&](const auto& p) { return p.name == parameter.name; });
        if (twice) {
            throw SetupError("its parameter " + inQuotes(parameter.name) + " is there twice.");
        }
        setup.parameters.push_back(std::move(parameter));
    }
    if (fields.has("example")) {
        setup.example = fields.text("example");
        const std::span<const RoadWheelExample> examples = roadWheelExamples();
        if (std::none_of(examples.begin(), examples.end(),
                         [&](const RoadWheelExample& e) { return e.name == setup.example; })) {
            fields.fail("\"example\" " + inQuotes(setup.example) + " is not one of the examples.");
        }
    }
    fields.noOthers();
    const std::set<std::string> used = checkFormulas(setup);
    for (const SetupParameter& parameter : setup.parameters) {
        if (!used.contains(parameter.name)) {
            throw SetupError("its parameter " + inQuotes(parameter.name) +
                             " is used by none of the formulas.");
        }
    }
    return setup;
}

} // namespace

Setup readSetup(std::string_view bytes, std::string_view separator) {
    return readObject(parseJson(bytes), separator);
}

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
        text = json.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
    } catch (const Json::type_error&) {
        throw SetupError("a text of the setup is not UTF-8.");
    }
    readSetup(text, ".");
    return text;
}
