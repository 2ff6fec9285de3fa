/*
 * Speaks texts through one process-wide function pointer, falling back to English with its plural
 * marks resolved; numbered places are filled by a separate call.
 */
#include "core/spoken.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<Speaker> installed{nullptr};

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that holds `what` is not
    // replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

} // namespace

void speakWith(Speaker speaker) {
    installed = speaker;
}

std::string spoken(const char* context, const char* text, const char* disambiguation, int n) {
    // Loaded once, so that a speakWith(nullptr) between the test and the call cannot leave a null
    // to call.
    if (const Speaker speaker = installed) {
        return speaker(context, text, disambiguation, n);
    }
    return n >= 0 ? englishPlural(text, n) : std::string(text);
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // With two arguments "%3" stays as written, and "%12" gives the first argument followed by
        // "2".
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            std::size_t(next - '1') < values.size()) {
            result += values[std::size_t(next - '1')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string englishPlural(std::string_view text, int n) {
    std::string result(text);
    replaceAll(result, "(s)", n == 1 ? "" : "s");
    replaceAll(result, "%n", std::to_string(n));
    return result;
}
