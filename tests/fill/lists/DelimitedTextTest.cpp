#include "app/fill/lists/DelimitedText.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/fill/lists/ListFixtures.h"

namespace {

using namespace std::string_literals;
using TRows = std::vector<std::vector<std::string>>;

std::string ErrorOf(std::string_view bytes, const std::string& name = "список.csv") {
  try {
    ReadDelimitedText(bytes, name);
  } catch (const TListError& error) {
    return error.what();
  }
  return "no error";
}

// Every encoding, with its mark and without, and every separator: the same rows and the words
// for the line under the path.
TEST(ReadDelimitedText, EveryEncodingAndSeparator) {
  const std::tuple<TTextEncoding, bool, std::string> encodings[] = {
      {TTextEncoding::Utf8, true, "UTF-8"},          {TTextEncoding::Utf8, false, "UTF-8"},
      {TTextEncoding::Utf16LE, true, "UTF-16 LE"},   {TTextEncoding::Utf16LE, false, "UTF-16 LE"},
      {TTextEncoding::Utf16BE, true, "UTF-16 BE"},   {TTextEncoding::Utf16BE, false, "UTF-16 BE"},
      {TTextEncoding::Windows1251, false, "Windows-1251"},
  };
  const std::pair<std::string, std::string> separators[] = {{";", "«;»"}, {",", "«,»"}, {"\t", "«табуляция»"}};
  for (const auto& [encoding, mark, encodingName] : encodings) {
    for (const auto& [separator, separatorName] : separators) {
      const std::string text = "Название" + separator + "Цена" + separator + "Ёмкость\r\n" +  //
                               "Чай №1" + separator + "100" + separator + "ёж\r\n" +         //
                               "Кофе" + separator + "250" + separator + "\r\n";
      const TListRows rows = ReadDelimitedText(Encoded(text, encoding, mark), "список.csv");
      const std::string what = encodingName + (mark ? " with mark" : "") + " separated by " + separatorName;
      EXPECT_EQ(rows.Rows, (TRows{{"Название", "Цена", "Ёмкость"}, {"Чай №1", "100", "ёж"}, {"Кофе", "250", ""}}))
          << what;
      EXPECT_EQ(rows.Lines, (std::vector<long>{1, 2, 3})) << what;
      EXPECT_TRUE(rows.FirstRowNamesColumns) << what;
      EXPECT_EQ(rows.HowRead, "кодировка " + encodingName + ", разделитель " + separatorName);
    }
  }
}

TEST(ReadDelimitedText, SeparatorFromTheFirstLines) {
  struct TCase {
    std::string Text;
    TRows Rows;
    std::string HowRead;
  } cases[] = {
      // Commas inside quotes do not count; «;» splits every row alike.
      {"a;\"b, c, d\"\n1;\"2,5\"\n", {{"a", "b, c, d"}, {"1", "2,5"}}, "кодировка UTF-8, разделитель «;»"},
      // Decimal commas in a list separated by «;»: both split consistently, «;» is taken.
      {"1,5;2,5\n3,5;4,5\n", {{"1,5", "2,5"}, {"3,5", "4,5"}}, "кодировка UTF-8, разделитель «;»"},
      // «,» splits every row into three, «;» only the first.
      {"a;b,c,d\ne,f,g\nh,i,j\n", {{"a;b", "c", "d"}, {"e", "f", "g"}, {"h", "i", "j"}}, "кодировка UTF-8, разделитель «,»"},
      // A tab beats commas in the values.
      {"x, y\tz\n1, 2\t3\n", {{"x, y", "z"}, {"1, 2", "3"}}, "кодировка UTF-8, разделитель «табуляция»"},
      // One column: no separator at all.
      {"Иванов\nПетров\nСидоров\n", {{"Иванов"}, {"Петров"}, {"Сидоров"}}, "кодировка UTF-8, без разделителя"},
  };
  for (const TCase& c : cases) {
    const TListRows rows = ReadDelimitedText(c.Text, "x.csv");
    EXPECT_EQ(rows.Rows, c.Rows) << c.Text;
    EXPECT_EQ(rows.HowRead, c.HowRead) << c.Text;
  }
}

TEST(ReadDelimitedText, QuotesLineEndsAndEmptyLines) {
  struct TCase {
    std::string Text;
    TRows Rows;
    std::vector<long> Lines;
  } cases[] = {
      {"a;b\n1;2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"a;b\r\n1;2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"a;b\r1;2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      // No line end after the last row.
      {"a;b\n1;2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      // Doubled quotes, separators and line breaks of every kind inside quotes; the row starts
      // on its first line and the next row's line counts the breaks.
      {"\"say \"\"hi\"\"\";\"x;y\"\n\"one\r\ntwo\rthree\nfour\";z\nlast;row\n",
       {{"say \"hi\"", "x;y"}, {"one\ntwo\nthree\nfour", "z"}, {"last", "row"}},
       {1, 2, 6}},
      // Empty quoted values, and a quote inside an unquoted value taken as it stands.
      {"\"\";5\" screen\nb;\"\"\n", {{"", "5\" screen"}, {"b", ""}}, {1, 2}},
      // Text after a closing quote stays in the value.
      {"\"ab\"cd;e\nf;g\n", {{"abcd", "e"}, {"f", "g"}}, {1, 2}},
      // Empty lines and rows of empty values, in the middle and at the end, are left out; the
      // lines keep counting.
      {"a;b\n\n1;2\r\n\r\n;\n3;4\n\n\n;;\n\r\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}, {1, 3, 6}},
      // Empty lines at the start.
      {"\n\r\na;b\n", {{"a", "b"}}, {3}},
  };
  for (const TCase& c : cases) {
    const TListRows rows = ReadDelimitedText(c.Text, "x.csv");
    EXPECT_EQ(rows.Rows, c.Rows) << c.Text;
    EXPECT_EQ(rows.Lines, c.Lines) << c.Text;
  }
}

// Each fault is one line naming the file and where.
TEST(ReadDelimitedText, FaultsNameTheFileAndTheLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Файл «список.csv» пуст"},
      {"\xEF\xBB\xBF", "Файл «список.csv» пуст"},
      {"\n\r\n\r\r", "Файл «список.csv» пуст"},
      {"a;b\n1;\"2\n3;4\n5;6\n", "Файл «список.csv», строка 2: кавычка не закрыта"},
      {"a;b\r\n\"x\"\"\r\n", "Файл «список.csv», строка 2: кавычка не закрыта"},
      {"a;b\n1;2\n\x7F" "ELF\0\0\x01"s, "Файл «список.csv», строка 3: двоичные данные, это не текстовый список"},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s,
       "Файл «список.csv», строка 2: двоичные данные, это не текстовый список"},
      {"a;b\n1;\x02\n", "Файл «список.csv», строка 2: двоичные данные, это не текстовый список"},
      {InUtf16("a;b\n1;2\n", true) + "\x01\xDC"s + InUtf16(";3\n", true),
       "Файл «список.csv», строка 3: неверный текст UTF-16"},
      {"\xFF\xFE" + InUtf16("a;b\n", true) + "\x00\xD8"s + InUtf16("x", true),
       "Файл «список.csv», строка 2: неверный текст UTF-16"},
      {"\xFF\xFE" + InUtf16("a;b\n", true) + "c", "Файл «список.csv», строка 2: текст UTF-16 оборван"},
  };
  for (const auto& [bytes, message] : cases) EXPECT_EQ(ErrorOf(bytes), message) << bytes;
}

TEST(ReadDelimitedText, FirstRowNamesColumnsGuessed) {
  const std::pair<std::string, bool> cases[] = {
      {"Название;Цена\nЧай;100\nКофе;250\n", true},
      // Text only, but the names are not values of their columns.
      {"Фамилия;Город\nИванов;Москва\nПетров;Тула\n", true},
      // The first row's value comes again in its column: a record like the others.
      {"Кофе;Чёрный\nЧай;Зелёный\nКакао;Чёрный\n", false},
      // A number, a date or a phone in the first row.
      {"Чай;100\nКофе;250\n", false},
      {"Чай;01.02.2024\nКофе;Есть\n", false},
      {"Чай;+7 (495) 123-45-67\nКофе;Нет\n", false},
      // An empty cell, or two names alike.
      {"Название;\nЧай;100\n", false},
      {"Имя;Имя\nЧай;Кофе\n", false},
      // One row is one record.
      {"Название;Цена\n", false},
  };
  for (const auto& [text, names] : cases) EXPECT_EQ(ReadDelimitedText(text, "x.csv").FirstRowNamesColumns, names) << text;
}

TEST(ReadDelimitedText, ProgressRisesToTheEndAndCancels) {
  std::string text = "Номер;Название\n";
  for (int i = 0; i < 20000; ++i) text += std::to_string(i) + ";Запись номер " + std::to_string(i) + "\n";
  for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Windows1251}) {
    const std::string bytes = Encoded(text, encoding, false);
    std::vector<double> reports;
    const TListRows rows = ReadDelimitedText(bytes, "x.csv", [&](double done) {
      reports.push_back(done);
      return true;
    });
    EXPECT_EQ(rows.Rows.size(), 20001u);
    ASSERT_GE(reports.size(), 3u) << EncodingName(encoding);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 1);
    // Now and then, not for every line.
    EXPECT_LT(reports.size(), rows.Rows.size() / 100);

    int calls = 0;
    EXPECT_THROW(ReadDelimitedText(bytes, "x.csv", [&](double) { return ++calls < 3; }), TListCancelled);
    EXPECT_EQ(calls, 3);
  }
}

TEST(ReadDelimitedText, HundredThousandRecords) {
  std::string text = "Артикул;Название;Цена\r\n";
  for (int i = 1; i <= 100000; ++i) {
    text += std::to_string(4607001234567LL + i) + ";\"Товар \"\"" + std::to_string(i) + "\"\"\";" + std::to_string(i % 1000) + ",50\r\n";
  }
  const TListRows rows = ReadDelimitedText(InWindows1251(text), "большой.csv");
  ASSERT_EQ(rows.Rows.size(), 100001u);
  EXPECT_EQ(rows.HowRead, "кодировка Windows-1251, разделитель «;»");
  EXPECT_TRUE(rows.FirstRowNamesColumns);
  for (const int i : {1, 2, 54321, 99999, 100000}) {
    EXPECT_EQ(rows.Rows[i], (std::vector<std::string>{std::to_string(4607001234567LL + i), "Товар \"" + std::to_string(i) + "\"",
                                                       std::to_string(i % 1000) + ",50"}));
    EXPECT_EQ(rows.Lines[i], i + 1);
  }
}

}  // namespace
