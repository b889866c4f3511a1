#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

/// Formulas on parsed amounts. This header brings in GMP: the game's rules use the text forms of Amount.h and Rate.h.
namespace ember::qzLib::Lib {

using BigInteger = mpz_class;

BigInteger StringToBiginter(std::string_view a);

/// The share at a rate in 1/10,000, whose fraction is dropped; a result of 0 becomes 1.
BigInteger CalPercentOfValue(const BigInteger& curVal, int percent);
BigInteger CalPercentOfValue(const BigInteger& curVal, double percent);

BigInteger CalCulatorHpOfNorMon(int stageNum, const BigInteger& increaseNum, const BigInteger& baseHp);
BigInteger CalCulatorHpOfDarkMon(int stageNum, const BigInteger& increaseNum, const BigInteger& baseHp);
BigInteger HpCalculate(const BigInteger& hp, const BigInteger& stageNum);
BigInteger HpBossCalculate(const BigInteger& hp, const BigInteger& stageNum);

/// The text of `a / b` cut to hundredths.
std::string ReturnDivideBig(const BigInteger& a, const BigInteger& b);
/// What an HP bar shows at a hit: empty when the hit is deadly, else `hp` as a part of `total`.
float DamageCalForSlider(const BigInteger& dmg, const BigInteger& hp, const BigInteger& total);

}  // namespace ember::qzLib::Lib
