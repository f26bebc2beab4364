/*
 * Pins down the rules the drills share with worked cases: how a counter caption steps and wraps,
 * how a factor is drawn from a counter, how digits are reduced, how an answer is held against its
 * key and when a star appears. Captions, pad entries and answers are handled as text, so some
 * tests feed a result straight back in as the next input. The test class keeps no members, so each
 * test builds what it needs. The decimal separator is a setting outside the class, and
 * keysAndCounts changes it through a guard that puts it back.
 */
#include "app/numtext.h"
#include "drill/rules.h"
#include "tests/logic/separatorguard.h"

#include <QTest>

using namespace drill;

// The macro specialises a Qt template, so it has to stand at global scope and name the type in
// full.
Q_DECLARE_METATYPE(drill::CounterRule)
Q_DECLARE_METATYPE(drill::DigitLoop)

class tst_drillrules : public QObject
{
    Q_OBJECT

private slots:
    // The tick rule with the parameters the drill windows give it.
    void counterTicks_data()
    {
        QTest::addColumn<CounterRule>("rule");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("ticks");
        QTest::newRow("mod 40 wraps") << CounterRule{1, 40} << "38" << QStringList{"39", "0", "1"};
        QTest::newRow("mod 50 from 7") << CounterRule{1, 50} << "7" << QStringList{"8", "9"};
        // 490 + 35 = 525 is below the modulus; 525 + 35 = 560 equals it and wraps to 0.
        QTest::newRow("step 35 mod 560") << CounterRule{35, 560} << "490" << QStringList{"525", "0", "35"};
        // The extra one makes each tick a step of 2, so an odd caption stays odd: 47, 49, then 51
        // wraps to 1.
        QTest::newRow("plus one keeps odd") << CounterRule{1, 50, true} << "47" << QStringList{"49", "1", "3"};
        QTest::newRow("not a number counts 0") << CounterRule{1, 40} << "x" << QStringList{"1", "2"};
        // The step is added before rounding: 2.5 + 1 = 3.5 goes to the even 4. Rounding first
        // would give 2 and then 3.
        QTest::newRow("half rounds to even") << CounterRule{1, 40} << "2.5" << QStringList{"4", "5"};
        // -7 + 1 = -6, and the C++ remainder of -6 by 5 is -1, so it has to be lifted by 5 to land
        // on 4.
        QTest::newRow("negative stays in range") << CounterRule{1, 5} << "-7" << QStringList{"4", "0"};
    }
    void counterTicks()
    {
        QFETCH(CounterRule, rule);
        QFETCH(QString, start);
        QFETCH(QStringList, ticks);
        QStringList got;
        QString caption = start;
        // The caption is all the state a counter has: each tick reads the text that the tick
        // before it returned.
        for (qsizetype i = 0; i < ticks.size(); ++i)
            got << (caption = tick(rule, caption));
        QCOMPARE(got, ticks);
    }

    void strayCaptionStaysInRange()
    {
        // 1e300 lies far outside long long, where a plain conversion from double is undefined, so
        // such a caption needs handling before it becomes an integer. 9.2e18 still fits, just
        // under the limit.
        for (double x : {1e300, -1e300, 9.2e18})
            QVERIFY(nextCount({1, 85}, x) >= 0 && nextCount({1, 85}, x) < 85);
    }

    // A number drawn from a counter stays in base .. base + modulus - 1.
    void draws_data()
    {
        QTest::addColumn<int>("add");
        QTest::addColumn<int>("modulus");
        QTest::addColumn<int>("base");
        QTest::addColumn<QList<long long>>("counters");
        QTest::addColumn<QList<long long>>("drawn");
        // The offset is added first, then the sum wraps, then the base goes on: 14 + 26 = 40 wraps
        // to 0 and gives 10, while 13 + 26 = 39 gives 49.
        QTest::newRow("offset, then wraps") << 26 << 40 << 10 << QList<long long>{0, 13, 14, 53} << QList<long long>{36, 49, 10, 49};
        // A negative counter wraps upwards: -17 becomes 7 modulo 8, and the base 2 makes it 9.
        QTest::newRow("negative counter") << 0 << 8 << 2 << QList<long long>{-1, -8, -17} << QList<long long>{9, 2, 9};
        // Modulus 1 leaves remainder 0 for any counter, so the base alone is drawn.
        QTest::newRow("fixed") << 0 << 1 << 4 << QList<long long>{0, 7, -3} << QList<long long>{4, 4, 4};
    }
    void draws()
    {
        QFETCH(int, add);
        QFETCH(int, modulus);
        QFETCH(int, base);
        QFETCH(QList<long long>, counters);
        QFETCH(QList<long long>, drawn);
        QList<long long> got;
        for (long long c : counters)
            got << Draw{add, modulus, base}.of(c);
        QCOMPARE(got, drawn);
    }

    void answerAgainstKey_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << "260" << true;
        QTest::newRow("blanks around") << " 260  " << true;
        // Texts are compared, not numbers: 0260 and 260.0 have the key's value and are still
        // wrong.
        QTest::newRow("leading zero") << "0260" << false;
        QTest::newRow("inner blank") << "26 0" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٦٠") << false;
        QTest::newRow("decimal point") << "260.0" << false;
        // Blanks at the ends are forgiven but a tab is not, so QString::trimmed() would be too
        // lenient here.
        QTest::newRow("tab") << "\t260" << false;
        QTest::newRow("empty") << "" << false;
    }
    void answerAgainstKey()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QCOMPARE(sameAsKey(answer, "260"), right);
    }

    void keysAndCounts()
    {
        QCOMPARE(productText("110", "1000"), QStringLiteral("110000"));
        QCOMPARE(productText("26", "10"), QStringLiteral("260"));
        QCOMPARE(countText(0), QStringLiteral("0"));
        QCOMPARE(countText(35), QStringLiteral("35"));
        QCOMPARE(countText(7.5), QStringLiteral("7.5"));
        QCOMPARE(countText(0.5), QStringLiteral("0.5"));
        // The comma holds from here to the end of the test; the checks above need the point.
        const SeparatorGuard comma(u',');
        QCOMPARE(countText(7.5), QStringLiteral("7,5"));
        QCOMPARE(numtext::value(countText(7.5)) + 0.5, 8.0);   // reads back
    }

    // shown: how many stars from 0 up already show.
    void starRule_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("graded");
        QTest::addColumn<int>("star");
        QTest::newRow("7 of 10: none") << 0 << 7.0 << 10.0 << -1;
        // A share of exactly 0.7 earns no star, whether as 7 of 10 or 14 of 20; 7.5 of 10, a share
        // of 0.75, does.
        QTest::newRow("14 of 20: none") << 3 << 14.0 << 20.0 << -1;
        QTest::newRow("4 of 5: star 0") << 0 << 4.0 << 5.0 << 0;
        QTest::newRow("8 of 10, three shown") << 3 << 8.0 << 10.0 << 3;
        QTest::newRow("half points") << 0 << 7.5 << 10.0 << 0;
        // Stars are numbered 0 to 37, so with 37 showing the last one is next, and with 38 there
        // is none left to give.
        QTest::newRow("37 shown: the last") << 37 << 5.0 << 5.0 << 37;
        QTest::newRow("all shown: nothing") << 38 << 5.0 << 5.0 << -1;
        QTest::newRow("nothing graded") << 0 << 0.0 << 0.0 << -1;
    }
    void starRule()
    {
        QFETCH(int, shown);
        QFETCH(double, right);
        QFETCH(double, graded);
        QFETCH(int, star);
        // shown may be at most starCount, or the loop below would write past the end of the
        // vector.
        std::vector<bool> stars(starCount, false);
        for (int i = 0; i < shown; ++i)
            stars[size_t(i)] = true;
        QCOMPARE(starToShow(stars, right, graded), star);
    }

    void starRuleFillsGapsBeforeTheLast()
    {
        std::vector<bool> stars(starCount, true);
        // The lowest hidden star is chosen. Taking the number of shown stars as the index would
        // give 36, which already shows.
        stars[5] = false;
        stars[37] = false;
        QCOMPARE(starToShow(stars, 1, 1), 5);
    }

    void padEntries()
    {
        // Prepend: the child enters the last digit first.
        QString text;
        // The text grows to the left: "0", then "60", then "260".
        for (const char *d : {"0", "6", "2"})
            text = padEntry(PadMode::Prepend, d, text);
        QCOMPARE(text, QStringLiteral("260"));
        QCOMPARE(padEntry(PadMode::Prepend, "1", "abc"), QStringLiteral("1abc"));
        // No length is checked: a seventh digit goes in front of six.
        QCOMPARE(padEntry(PadMode::Prepend, "1", "110000"), QStringLiteral("1110000"));
        QCOMPARE(padEntry(PadMode::ReplaceAndAdvance, "7", "3"), QStringLiteral("7"));
    }


    // The digit-reduction loop, with the bounds and steps the drills give it.
    void digitLoop_data()
    {
        QTest::addColumn<DigitLoop>("loop");
        QTest::addColumn<long long>("drawn");
        QTest::addColumn<long long>("reduced");
        const DigitLoop units42{DigitLoop::Units, 4, 2};
        // The fourth value is the repeat bound: the loop is entered only when the units digit is
        // above 3, but once inside it goes on while the digit is at least 3.
        const DigitLoop units33atLeast3{DigitLoop::Units, 3, 3, 3};
        QTest::newRow("36 -> 34, 4 is not above 4") << units42 << 36LL << 34LL;
        QTest::newRow("units at the bound untouched") << units42 << 44LL << 44LL;
        QTest::newRow("136 -> 134 -> 132 (units 3, 2)") << DigitLoop{DigitLoop::Units, 3, 2} << 136LL << 132LL;
        QTest::newRow("138 -> 135 -> 132 (repeat at least 3)") << units33atLeast3 << 138LL << 132LL;
        QTest::newRow("106 -> 103 -> 100 (repeat at least 3)") << units33atLeast3 << 106LL << 100LL;
        // 109, 106, 103, 100: the digit 3 would not start the loop, yet it keeps a running one
        // going.
        QTest::newRow("109 -> ... -> 100") << units33atLeast3 << 109LL << 100LL;
        QTest::newRow("103 not entered: 3 is not above 3") << units33atLeast3 << 103LL << 103LL;
        QTest::newRow("without the repeat test 106 stops at 103") << DigitLoop{DigitLoop::Units, 3, 3} << 106LL << 103LL;
        // Bound and step are given in tens: the 46 at the end is above 40 and becomes 26, and the
        // hundreds stay.
        QTest::newRow("tens 40, 20: 146 -> 126") << DigitLoop{DigitLoop::Tens, 40, 20} << 146LL << 126LL;
        QTest::newRow("tens 40, 20: 132 untouched") << DigitLoop{DigitLoop::Tens, 40, 20} << 132LL << 132LL;
        QTest::newRow("tens 50, 30: 290 -> 260 -> 230") << DigitLoop{DigitLoop::Tens, 50, 30} << 290LL << 230LL;
        QTest::newRow("tens 30, 20: 199 -> 179 -> 159 -> 139 -> 119") << DigitLoop{DigitLoop::Tens, 30, 20} << 199LL << 119LL;
        // The 2 is above the bound 0, but taking 3 from it would borrow from the tens, so the
        // number is left alone.
        QTest::newRow("never borrows: 12 with units 0, 3") << DigitLoop{DigitLoop::Units, 0, 3} << 12LL << 12LL;
    }
    void digitLoop()
    {
        QFETCH(DigitLoop, loop);
        QFETCH(long long, drawn);
        QFETCH(long long, reduced);
        QCOMPARE(reduceDigits(loop, drawn), reduced);
    }

    // A product row read by place value, units first.
    void digitRows_data()
    {
        QTest::addColumn<QStringList>("unitsFirst");
        // -1 can stand for no value because a row made of digits is never negative.
        QTest::addColumn<long long>("value");   // -1: no value
        QTest::newRow("68 with hidden zeros") << QStringList{"8", "6", "0", "0"} << 68LL;
        QTest::newRow("1122") << QStringList{"2", "2", "1", "1"} << 1122LL;
        QTest::newRow("leading zeros count nothing") << QStringList{"0", "3", "0", "0"} << 30LL;
        QTest::newRow("empty tens") << QStringList{"8", "", "0", "0"} << -1LL;
        QTest::newRow("a letter") << QStringList{"8", "a", "0", "0"} << -1LL;
        QTest::newRow("arabic-indic digit") << QStringList{QString::fromUtf8("٨"), "6"} << -1LL;
        QTest::newRow("two characters") << QStringList{"12", "0"} << -1LL;
    }
    void digitRows()
    {
        QFETCH(QStringList, unitsFirst);
        QFETCH(long long, value);
        const std::optional<long long> got = digitRowValue({unitsFirst.begin(), unitsFirst.end()});
        QCOMPARE(got.value_or(-1), value);
    }

    void columnChain()
    {
        // Six boxes, 2 and 3 hidden.
        const std::vector<bool> shown{true, true, false, false, true, true};
        QCOMPARE(columnNext(0, shown), 1);
        QCOMPARE(columnNext(1, shown), 4);   // past two hidden boxes
        QCOMPARE(columnNext(3, shown), 4);
        QCOMPARE(columnNext(5, shown), 0);   // the last goes back to the first
        // The two before the last look no further than their neighbour.
        QCOMPARE(columnNext(3, {true, true, true, true, false, true}), -1);
        // Box 4 finds its only neighbour hidden and gets -1; it does not wrap round to box 0 as
        // the last box does.
        QCOMPARE(columnNext(4, {true, true, true, true, true, false}), -1);
        // The search reaches three boxes ahead: 1, 2 and 3 are hidden, and the shown box 4 is one
        // too far.
        QCOMPARE(columnNext(0, {true, false, false, false, true}), -1);
        QCOMPARE(columnNext(6, shown), -1);
    }

    // A digit box of the column drills keeps a digit only.
    void typingKeepsADigit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digit") << "7" << "7";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("letter") << "a" << "";
        QTest::newRow("blank") << " " << "";
        QTest::newRow("point") << "." << "";
        QTest::newRow("sign") << "-" << "";
        QTest::newRow("arabic letter") << QString::fromUtf8("ب") << "";
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣") << "";
        QTest::newRow("empty") << "" << "";
        // Pasted whole: only a lone digit stays.
        QTest::newRow("two digits") << "42" << "";
        // Nothing is trimmed here, unlike in sameAsKey: a digit with a blank is two characters and
        // is refused.
        QTest::newRow("digit and blank") << " 7" << "";
        QTest::newRow("signed digit") << "+5" << "";
        QTest::newRow("exponent") << "1e3" << "";
    }
    void typingKeepsADigit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(digitBoxText(typed), kept);
    }
};

// The main function made here creates no application object, so code under test must not rely on
// one.
QTEST_APPLESS_MAIN(tst_drillrules)
#include "tst_drillrules.moc"
