#pragma once

#include <span>

// The Bateman solution of a linear decay chain in activities: the activity of the last member
// `days` after the first member held a unit activity and the others none, the branching
// fractions aside. Decay constants are per day. Equal or zero constants give the finite limit
// of the formula, so a chain may hold them. A product lambda x days that is not finite gives a
// factor that is not a number.
//
// The value is the product of the later members' constants times (-1)^(N-1) times the divided
// difference of e^(-lambda * days) over all the members' constants; the divided difference is
// taken by Taylor series where the constants lie close together and by the recurrence where
// they lie apart, so that neither close nor far-apart constants cost precision.
double chainDecayFactor(std::span<const double> lambdas, double days);
