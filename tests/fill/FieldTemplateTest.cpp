/*
 * Checks how a label text with braced field names is parsed against a list of column names and
 * then filled from one record whose values line up with those columns. A field matches a column
 * only by its exact name, doubled braces stand for one brace, and a lone closing brace is kept as
 * text. Literal makes a template whose braces are all text. A bad field makes Parse throw a
 * TFillError that names the field.
 */
#include "app/fill/FieldTemplate.h"

#include <gtest/gtest.h>

#include "app/fill/FillError.h"

namespace {

// The last column has an empty name, so "{}" is a field and fills with the last value, "пусто".
const std::vector<std::string> Columns = {"Название", "Цена", "Кол-во", "Код товара", ""};
const std::vector<std::string> Record = {"Чай «Зелёный»", "120,50", "3", "4607001234567", "пусто"};

TEST(FieldTemplateTest, FillsFieldsAndBraces) {
  struct Case {
    const char* Text;
    const char* Filled;
  } cases[] = {
      {"", ""},
      {"Без полей", "Без полей"},
      {"{Название}", "Чай «Зелёный»"},
      {"{Название}\n{Цена} руб.", "Чай «Зелёный»\n120,50 руб."},
      {"{Цена}{Цена}", "120,50120,50"},
      {"Код: {Код товара}", "Код: 4607001234567"},
      {"{{Название}}", "{Название}"},
      {"{{{Название}}}", "{Чай «Зелёный»}"},
      {"a}b", "a}b"},
      {"}}{{", "}{"},
      {"{}", "пусто"},
  };
  for (const Case& c : cases) {
    const TFieldTemplate parsed = TFieldTemplate::Parse(c.Text, Columns);
    EXPECT_EQ(parsed.Fill(Record), c.Filled) << c.Text;
  }
  EXPECT_TRUE(TFieldTemplate::Parse("x {Цена}", Columns).HasFields());
  // Escaped braces on their own make no field.
  EXPECT_FALSE(TFieldTemplate::Parse("x {{Цена}}", Columns).HasFields());
}

TEST(FieldTemplateTest, LiteralKeepsBraces) {
  const TFieldTemplate literal = TFieldTemplate::Literal("{Цена} {{ }");
  EXPECT_EQ(literal.Fill({}), "{Цена} {{ }");
  EXPECT_FALSE(literal.HasFields());
}

// A line break or a second opening brace ends an unclosed field, and the quoted name stops just
// before it, as "{Цена " shows.
TEST(FieldTemplateTest, ErrorsNameTheField) {
  struct Case {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"{Артикул}", "Поле {Артикул}: в данных нет столбца «Артикул»"},
      {"Цена: {цена}", "Поле {цена}: в данных нет столбца «цена»"},
      {"{ Цена}", "Поле { Цена}: в данных нет столбца « Цена»"},
      {"{Цена", "Поле «{Цена» не закрыто: нет «}» (для самой скобки пишите «{{»)"},
      {"{Цена\n}", "Поле «{Цена» не закрыто: нет «}» (для самой скобки пишите «{{»)"},
      {"{Цена {Название}", "Поле «{Цена » не закрыто: нет «}» (для самой скобки пишите «{{»)"},
      {"{{{Цена", "Поле «{Цена» не закрыто: нет «}» (для самой скобки пишите «{{»)"},
  };
  for (const Case& c : cases) {
    try {
      TFieldTemplate::Parse(c.Text, Columns);
      ADD_FAILURE() << "no error for " << c.Text;
    } catch (const TFillError& error) {
      EXPECT_EQ(std::string(error.what()), c.Message) << c.Text;
    }
  }
}

}  // namespace
