#include "OrderedSteps.h"

bool RunOrderedSteps(std::uint8_t& target, std::initializer_list<OrderedStep> steps)
{
    std::uint8_t k = 0;
    for (const OrderedStep& step : steps) {
        ++k;
        if (target != k && !(step.zero && step.zero()))
            continue;
        if (step.ready && !step.ready())
            return false;
        target = k;
        step.solve();
    }
    return true;
}

bool AllPositive(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(v > 0))
            return false;
    return true;
}
