#pragma once
// The time of day and random numbers, behind seams so that tests can fix them.

#include <QDateTime>

namespace torqa::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // A number in [0, 1).
    virtual double Next() = 0;
    // Restarts the sequence from a seed.
    virtual void Seed(unsigned seed) = 0;
};

// The process-wide clock (the system clock) and random source (seeded from the clock).
Clock& CurrentClock();
void SetClock(Clock* clock);
Random& CurrentRandom();
void SetRandom(Random* random);

}  // namespace torqa::platform
