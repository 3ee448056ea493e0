// Generated drive items over the whole input space: every calculation either
// runs to its end or stops with a CalculationError, and no number of the
// record is ever an infinity or NaN.
#include "ChainTestItems.h"

#include "engineering/CalculationChain.h"
#include "engineering/DriveValidation.h"
#include "engineering/ProfileSelection.h"
#include "engineering/MemoryItemSource.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <random>
#include <string>

namespace torqa {
namespace {

using testing::AllNumbersFinite;

class ItemGenerator {
public:
    // The generator owns its engine, so two generators built with the same seed yield the same row
    // sequence on a given standard library.
    explicit ItemGenerator(unsigned seed) : rng_(seed) {}

    // Returns one input row keyed by the item columns. Some columns are written only on some
    // draws, so rows both with and without them reach the calculation.
    MemoryItemSource::Row Next() {
        static const char* const kFamilies[] = {"111", "112", "121", "122", "131", "132", "211", "212",
                                                "221", "222", "311", "312", "321", "322", "331"};
        // Whole(0, 14) covers exactly the 15 entries of kFamilies, so the table and this bound
        // must change together.
        const std::string family = kFamilies[Whole(0, 14)];
        MemoryItemSource::Row row;
        if (Chance(0.8)) row["TAG"] = std::string("Item ") + std::to_string(Whole(1, 999));
        // Each digit character of the family becomes one numeric column. For example, "212" gives
        // Instituição 2, Norma 1 and Borda 2.
        row["Instituição"] = double(family[0] - '0');
        row["Norma"] = double(family[1] - '0');
        row["Borda"] = double(family[2] - '0');
        row["Polias Perfil"] = double(Whole(1, 3));
        row["Polias Canal"] = double(Whole(1, 2));
        row["Polias Sentido"] = double(Whole(1, 2));
        const int takeUp = Whole(1, 3);
        row["Esticador Posição"] = double(takeUp);
        // Esticador Direção is written only when the take-up position is not 1.
        if (takeUp != 1) row["Esticador Direção"] = double(Whole(1, 4));
        row["Roldana Posição"] = double(Whole(1, 5));
        const bool driverCatalogue = Chance(0.5);
        row["Motor Cadastrado"] = driverCatalogue ? 1.0 : 0.0;
        // A catalogue driver gets a numeric type index, and any other driver gets a free text type
        // instead.
        if (driverCatalogue) row["Motor TipoN"] = double(Whole(1, 5));
        else row["Motor Tipo"] = std::string("Motor");
        row["Motor Carga"] = double(Whole(1, 4));
        // Edge returns the log-uniform draw 95% of the time and one of the three extremes
        // otherwise.
        row["Motor Potência"] = Edge({1e-6, 0.001, 5000}, LogUniform(0.05, 800));
        row["Motor Rotação"] = Edge({0.01, 1, 30000}, LogUniform(50, 12000));
        row["Motor Eixo"] = Edge({0, 0.5, 600}, Uniform(5, 200));
        row["Motor União"] = double(Whole(0, 3));
        const bool drivenCatalogue = Chance(0.5);
        row["Equip Cadastrado"] = drivenCatalogue ? 1.0 : 0.0;
        if (drivenCatalogue) {
            row["Equip AplicaçãoN"] = double(Whole(1, 20));
            row["Equip TipoN"] = double(Whole(1, 6));
        }
        row["Equip Carga"] = double(Whole(1, 4));
        const bool preset = Chance(0.5);
        row["Equip RelaçãoPré"] = preset ? 1.0 : 0.0;
        if (preset) row["Equip Rotação"] = Edge({0.01, 1, 30000}, LogUniform(20, 12000));
        row["Equip Eixo"] = Edge({0, 0.5, 600}, Uniform(5, 250));
        row["Equip União"] = double(Whole(0, 3));
        row["Dias"] = double(Whole(1, 7));
        row["Horas"] = double(Whole(1, 24));
        row["Partidas"] = double(Whole(0, 60));
        row["Partida Tipo"] = double(Whole(1, 3));
        row["Temperatura"] = Edge({-60, 150}, Uniform(-30, 80));
        row["Ventilação"] = double(Whole(1, 4));
        std::string pollutants;
        // Builds eight characters, each '0', '1' or '2', for example "01200102".
        for (int k = 0; k < 8; ++k) pollutants += char('0' + Whole(0, 2));
        row["Poluentes"] = pollutants;
        if (Chance(0.5)) row["Perfil"] = double(Whole(0, 7));
        // The length appears in 30% of rows. Of those, 10% hold 0.0 and the rest an
        // edge-or-uniform length.
        if (Chance(0.3)) row["Comprimento"] = Chance(0.9) ? Edge({1, 50, 50000}, Uniform(200, 12000)) : 0.0;
        if (Chance(0.3)) row["ØMotor"] = Chance(0.9) ? Edge({0.5, 5, 10000}, Uniform(15, 2500)) : 0.0;
        if (Chance(0.3)) row["ØEquip"] = Chance(0.9) ? Edge({0.5, 5, 10000}, Uniform(15, 2500)) : 0.0;
        // The extremes reach below zero and beyond a full turn, well outside the usual draw.
        if (Chance(0.5)) row["Inclinação"] = Edge({0, 45, 90, -90, 180, 270, 720}, Uniform(-360, 360));
        return row;
    }

private:
    int Whole(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(rng_); }
    double Uniform(double lowest, double highest) { return std::uniform_real_distribution<double>(lowest, highest)(rng_); }
    // Takes exp of a uniform draw between the two logarithms, so each order of magnitude is
    // equally likely. For LogUniform(50, 12000) the median is about sqrt(50 × 12000) ≈ 775. Both
    // bounds must be positive.
    double LogUniform(double lowest, double highest) { return std::exp(Uniform(std::log(lowest), std::log(highest))); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // Now and then one of the extreme values instead of the usual one.
    double Edge(std::initializer_list<double> extremes, double usual) {
        if (!Chance(0.05)) return usual;
        // Picks one extreme with equal chance. The list must not be empty, since its size minus
        // one is the upper bound of Whole.
        return *(extremes.begin() + Whole(0, static_cast<int>(extremes.size()) - 1));
    }

    std::mt19937 rng_;
};

// All 4000 rows are generated before any calculation and loaded into one source. Items are
// numbered from 1.
TEST(ChainProperty, GeneratedItemsCompleteOrRaiseAndStayFinite) {
    constexpr int kItems = 4000;
    ItemGenerator generator(20261214u);
    std::vector<MemoryItemSource::Row> rows;
    for (int i = 0; i < kItems; ++i) rows.push_back(generator.Next());
    MemoryItemSource source(rows);

    DriveRecord record;  // one record for all items, as in the program
    int completed = 0;
    std::map<int, int> errors;
    std::set<std::string> descriptions;
    for (int item = 1; item <= kItems; ++item) {
        try {
            // Any exception other than CalculationError escapes the try and fails the test.
            CalculateDrive(record, source, item);
            ++completed;
            // ASSERT stops the whole test at the first item that returns without being marked
            // complete.
            ASSERT_TRUE(record.CalculationComplete);
            EXPECT_GE(record.BeltCount, 1) << "item " << item;
            EXPECT_LE(record.BeltCount, 1000) << "item " << item;
            EXPECT_EQ(record.DriveStatusCode.size(), 3u) << "item " << item;
            EXPECT_GE(record.ProfileIndex, 1) << "item " << item;
        } catch (const CalculationError& e) {
            // Errors are counted per number, while the set keeps each distinct
            // number-and-description text once.
            ++errors[e.number()];
            descriptions.insert(std::to_string(e.number()) + " " + e.description());
            EXPECT_FALSE(record.CalculationComplete);
            EXPECT_FALSE(e.description().empty());
        }
        std::string bad;
        // Runs after both outcomes, so a stopped calculation must also leave every number of the
        // shared record finite.
        ASSERT_TRUE(AllNumbersFinite(record, &bad)) << "item " << item << ": " << bad;
        // After each call the source is expected to sit on the zero-based index of that item.
        EXPECT_EQ(source.CurrentIndex(), item - 1);
    }
    // Most generated items are valid designs, whatever their verdict.
    EXPECT_GT(completed, kItems / 2);
    std::string summary;
    for (const auto& [number, count] : errors) summary += std::to_string(number) + ":" + std::to_string(count) + " ";
    // The map orders the summary by error number, for example "3:12 7:40 ".
    RecordProperty("errors", summary);
    std::printf("completed %d of %d; errors by number %s\n", completed, kItems, summary.c_str());
    for (const std::string& d : descriptions) std::printf("  %s\n", d.c_str());
}

// Each iteration uses a fresh one-row source and record and skips items that fail their first
// calculation. A separate engine draws the perturbations, so they never shift the sequence of
// generated items.
TEST(ChainProperty, ReentriesOnGeneratedItemsStayFinite) {
    ItemGenerator generator(7u);
    std::mt19937 rng(11u);
    for (int i = 0; i < 1000; ++i) {
        MemoryItemSource source({generator.Next()});
        DriveRecord record;
        try {
            CalculateDrive(record, source, 1);
        } catch (const CalculationError&) {
            continue;
        }
        try {
            switch (i % 4) {
            case 0:
                // The inclination is redrawn across ±720, twice the range the generator uses.
                record.Inclination = std::uniform_real_distribution<double>(-720, 720)(rng);
                RunChainFromAdjustmentTravel(record);
                break;
            case 1:
                // Scales the length by a factor between 0.5 and 2 before the chain reruns from
                // belt geometry.
                record.BeltLength = record.BeltLength * std::uniform_real_distribution<double>(0.5, 2)(rng);
                RunChainFromBeltGeometry(record);
                break;
            case 2:
                record.DriverPulleyDiameter *= std::uniform_real_distribution<double>(0.5, 2)(rng);
                RunChainFromPulleys(record);
                break;
            default: {
                // The bounds start at 1..7 and are passed by reference to ProfileRangeBounds
                // before the new index is drawn between them.
                int lowest = 1, highest = 7;
                ProfileRangeBounds(record.ProfileRange, lowest, highest);
                record.ProfileIndex = static_cast<std::int16_t>(std::uniform_int_distribution<int>(lowest, highest)(rng));
                RunChainFromLoadProfileData(record);
            }
            }
            // Only reached when the re-entry did not throw.
            EXPECT_TRUE(record.CalculationComplete);
        } catch (const CalculationError&) {
            EXPECT_FALSE(record.CalculationComplete);
        }
        std::string bad;
        ASSERT_TRUE(AllNumbersFinite(record, &bad)) << "re-entry " << i % 4 << " item " << i << ": " << bad;
    }
}

}  // namespace
}  // namespace torqa
