// The Linux backend: objects come from the in-process class registry, and the system texts
// from a small table of the codes this layer itself reports.
#include <map>

#include "platform/automation/AutomationBackend.h"
#include "platform/automation/ClassRegistry.h"

THResult CreateDispatchObject(const std::u16string& progId, TDispatchRef& object) {
  const TServerFactory factory = FindServer(progId);
  if (!factory) return Automation::ClassStringInvalid;
  return factory(object);
}

std::string SystemErrorText(THResult code) {
  static const std::map<THResult, std::string> texts{
      {Automation::Fail, "Неопознанная ошибка"},
      {Automation::InvalidArg, "Параметр задан неверно"},
      {Automation::MemberNotFound, "Элемент не найден"},
      {Automation::ParamNotFound, "Параметр не найден"},
      {Automation::TypeMismatch, "Несоответствие типов"},
      {Automation::UnknownName, "Неизвестное имя"},
      {Automation::NoNamedArgs, "Именованные аргументы не поддерживаются"},
      {Automation::ExceptionOccurred, "Исключение"},
      {Automation::BadParamCount, "Неверное число параметров"},
      {Automation::ClassStringInvalid, "Недопустимая строка класса"},
      {Automation::ServerExecFailure, "Ошибка при выполнении сервера"},
  };
  const auto found = texts.find(code);
  return found == texts.end() ? std::string() : found->second;
}

// Linux threads have no locale identifier; report the user default one.
TLcid ThreadLocale() { return 0x0400; }
