/*
 * Keeps a pointer per thread to the token of its innermost StopScope; each scope restores the
 * previous one, so scopes must end in reverse order.
 */
#include "core/stopping.h"

#include <utility>

namespace {

thread_local const std::stop_token* current = nullptr;

} // namespace

StopScope::StopScope(std::stop_token token) : outer_(current), token_(std::move(token)) {
    current = &token_;
}

StopScope::~StopScope() {
    current = outer_;
}

void stopWhenAsked() {
    if (current != nullptr && current->stop_requested()) {
        throw Stopped();
    }
}

std::stop_token currentStopToken() {
    return current != nullptr ? *current : std::stop_token();
}
