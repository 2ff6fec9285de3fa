// Calling off a computation that runs on a thread of its own: the thread names its stop token
// for as long as the computation runs, and every evaluation of a typed formula asks it, so that
// a stop reaches the searches and integrals within one evaluation of the formula.
#pragma once

#include <exception>
#include <stop_token>

// Thrown by an evaluation once the computation on its thread was asked to stop.
class Stopped : public std::exception {
public:
    const char* what() const noexcept override { return "the computation was stopped"; }
};

// While alive, the computations of this thread stop once `token` is asked to stop.
class StopScope {
public:
    explicit StopScope(std::stop_token token);
    ~StopScope();
    StopScope(const StopScope&) = delete;
    StopScope& operator=(const StopScope&) = delete;

private:
    const std::stop_token* outer_;
    std::stop_token token_;
};

// Throws Stopped when this thread's computation was asked to stop.
void stopWhenAsked();

// The token this thread's computations stop by: empty, never asked to stop, outside every
// StopScope.
std::stop_token currentStopToken();
