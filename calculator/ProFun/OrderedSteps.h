#pragma once
// Ordered steps: pages that test their quantities in a fixed order instead of looking for the one
// zero (the filter pages, the voltage divider, the meter pages).
//
// Step k (1-based, in list order) is taken when its quantity is 0 or the target already is k.
// A taken step first checks its requirements: when they fail, the whole sequence ends at once
// (no later step). Otherwise the target becomes k and the step computes and writes its quantity;
// a later step may use what an earlier one computed.
#include <cstdint>
#include <functional>
#include <initializer_list>

struct OrderedStep {
    std::function<bool()> zero;  // the step's quantity is 0 (a step whose list has none: false)
    std::function<bool()> ready; // its requirements; false ends the sequence
    std::function<void()> solve; // computes and writes the quantity
};

// Runs the steps; returns false when a taken step's requirements ended the sequence.
bool RunOrderedSteps(std::uint8_t& target, std::initializer_list<OrderedStep> steps);

// True when every value is greater than 0.
bool AllPositive(std::initializer_list<double> values);
