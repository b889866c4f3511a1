/*
 * Works out hit points and shares on GMP integers. Each division drops its fraction, so the order
 * of the steps decides how much is lost.
 */
#include "core/lib/BigInteger.h"

#include <cmath>

#include "core/lib/Amount.h"
#include "core/lib/Number.h"
#include "core/lib/Rate.h"

namespace ember::qzLib::Lib {

namespace {

constexpr int kEnemyGrowthPercent = 120;
constexpr int kBossGrowthPercent = 1000;

// Divides before it multiplies by the stage, so the lost fraction counts once per stage: 7 HP at
// 120 percent grow by 840 / 100 = 8, and ten stages give 7 + 80 = 87, not 91.
BigInteger Grown(const BigInteger& hp, int percentPerStage, const BigInteger& stageNum) {
  return hp + hp * percentPerStage / 100 * stageNum;
}

}  // namespace

BigInteger StringToBiginter(std::string_view a) { return BigInteger(CanonicalAmount(a)); }

BigInteger CalPercentOfValue(const BigInteger& curVal, int percent) {
  return CalPercentOfValue(curVal, static_cast<double>(percent));
}

BigInteger CalPercentOfValue(const BigInteger& curVal, double percent) {
  // NumberText writes no exponent and trunc leaves no decimals, so the text is one that
  // CanonicalAmount accepts.
  const BigInteger share = curVal * StringToBiginter(NumberText(std::trunc(percent))) / kFullRate;
  return share == 0 ? BigInteger(1) : share;
}

BigInteger CalCulatorHpOfNorMon(int stageNum, const BigInteger& increaseNum, const BigInteger& baseHp) {
  // The product comes first here: stage 3 with an increase of 50 adds 150 / 100 = 1.
  return baseHp + stageNum * increaseNum / 100;
}

BigInteger CalCulatorHpOfDarkMon(int stageNum, const BigInteger& increaseNum, const BigInteger& baseHp) {
  return baseHp + stageNum * increaseNum;
}

BigInteger HpCalculate(const BigInteger& hp, const BigInteger& stageNum) {
  return Grown(hp, kEnemyGrowthPercent, stageNum);
}

BigInteger HpBossCalculate(const BigInteger& hp, const BigInteger& stageNum) {
  return Grown(hp, kBossGrowthPercent, stageNum);
}

std::string ReturnDivideBig(const BigInteger& a, const BigInteger& b) {
  return NumberText(ReturnNor(a.get_str(), b.get_str()));
}

float DamageCalForSlider(const BigInteger& dmg, const BigInteger& hp, const BigInteger& total) {
  return dmg >= hp ? 0 : ReturnNor(hp.get_str(), total.get_str());
}

}  // namespace ember::qzLib::Lib
