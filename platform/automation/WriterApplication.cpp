// The Writer-backed application object and its documents collection.
#include "platform/automation/WriterApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/process/DetachedProcess.h"
#include "platform/text/Utf16.h"

namespace {

using namespace Automation;

// Member names are matched without regard to ASCII case, as automation does.
bool SameName(const std::u16string& a, const std::u16string& b) {
  // Strings of different lengths can never match, so the loop below only compares equal-length
  // names.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, so "ADD" matches "Add", while any other character must be identical.
    auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The HRESULT meant for the caller goes into exception.Code, and ExceptionOccurred is what Invoke
// returns. The source and description are filled in for the caller to show.
THResult Raise(TExcepInfo& exception, THResult code, const std::string& description) {
  exception.Code = code;
  exception.Source = u"LibreOffice Writer";
  exception.Description = ToUtf16(description);
  return ExceptionOccurred;
}

// Why the template could not be looked up, with the Windows code of that cause; the path
// follows the text.
struct TLookupFailure {
  THResult Code;
  std::string Text;
};

// Maps the errno left by stat to a code and a message prefix; Add appends the path. ENOENT and
// ENOTDIR share one result. Any errno not listed gets Fail, with its number written into the text.
TLookupFailure LookupFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {Code(0x80070002), "Файл шаблона не найден: "};
    case EACCES:
      return {Code(0x80070005), "Нет доступа к папке на пути к файлу шаблона: "};
    case ENAMETOOLONG:
      return {Code(0x800700CE), "Путь к файлу шаблона слишком длинный для системы: "};
    case ELOOP:
      return {Code(0x80070780), "Символические ссылки на пути к файлу шаблона образуют петлю: "};
    default:
      return {Fail, "Не удалось найти файл шаблона (системная ошибка " + std::to_string(error) + "): "};
  }
}

// Exposes only "Add", with id 1. Each one holds its own copy of the soffice path it launches.
class TWriterDocuments final : public TDispatch {
 public:
  explicit TWriterDocuments(std::string office) : FOffice(std::move(office)) {}

  THResult GetIDsOfNames(const std::u16string& name, TLcid, TDispId& id) override {
    if (!SameName(name, u"Add")) return UnknownName;
    id = AddId;
    return Ok;
  }

  // Checks run in a fixed order: member and call kind, then named arguments, then argument count,
  // then type. So a property get of Add fails with MemberNotFound before its arguments are looked
  // at. The result is set to an empty variant because Add returns nothing.
  THResult Invoke(TDispId id, TLcid, std::uint16_t flags, const TDispParams& params, TVariant* result,
                  TExcepInfo& exception) override {
    if (id != AddId || !(flags & DispatchMethod)) return MemberNotFound;
    if (!params.NamedArgs.empty()) return NoNamedArgs;
    if (params.Args.size() != 1) return BadParamCount;
    if (params.Args[0].Type != VarString) return TypeMismatch;
    if (result) *result = TVariant{};
    return Add(ToUtf8(params.Args[0].StringValue), exception);
  }

 private:
  static constexpr TDispId AddId = 1;

  // The checks run in order: stat, a regular-file test, then read access. A directory passes stat
  // but fails S_ISREG, and is reported as not found with the same code as ENOENT. Ok means only
  // that soffice was started, not that it opened the file.
  THResult Add(const std::string& path, TExcepInfo& exception) {
    struct stat info{};
    if (stat(path.c_str(), &info) != 0) {
      const TLookupFailure failure = LookupFailure(errno);
      return Raise(exception, failure.Code, failure.Text + path);
    }
    if (!S_ISREG(info.st_mode)) return Raise(exception, Code(0x80070002), "Файл шаблона не найден: " + path);
    if (access(path.c_str(), R_OK) != 0)
      return Raise(exception, Code(0x80070005), "Нет доступа к файлу шаблона: " + path);
    // StartDetached returns a nonzero error number on failure, which strerror turns into the
    // message. "soffice" is passed as the first argument-list entry ahead of the options.
    if (const int error = StartDetached("LibreOffice Writer", FOffice, {"soffice", "-n", path}))
      return Raise(exception, Fail, "Не удалось запустить LibreOffice Writer: " + std::string(std::strerror(error)));
    return Ok;
  }

  std::string FOffice;
};

class TWriterApplication final : public TDispatch {
 public:
  explicit TWriterApplication(std::string office) : FOffice(std::move(office)) {}

  THResult GetIDsOfNames(const std::u16string& name, TLcid, TDispId& id) override {
    if (SameName(name, u"Visible"))
      id = VisibleId;
    else if (SameName(name, u"Documents"))
      id = DocumentsId;
    else
      return UnknownName;
    return Ok;
  }

  // A property put is accepted only for Visible; a put on Documents falls through to
  // MemberNotFound. Gets and method calls take no arguments. Each Documents read creates a new
  // TWriterDocuments from the stored office path.
  THResult Invoke(TDispId id, TLcid, std::uint16_t flags, const TDispParams& params, TVariant* result,
                  TExcepInfo&) override {
    if (id == VisibleId && (flags & DispatchPropertyPut)) return PutVisible(params);
    if (!(flags & (DispatchMethod | DispatchPropertyGet))) return MemberNotFound;
    if (id != VisibleId && id != DocumentsId) return MemberNotFound;
    if (!params.Args.empty()) return BadParamCount;
    if (result)
      *result = id == VisibleId ? TVariant::Bool(FVisible) : TVariant::Dispatch(std::make_shared<TWriterDocuments>(FOffice));
    return Ok;
  }

 private:
  static constexpr TDispId VisibleId = 1;
  static constexpr TDispId DocumentsId = 2;

  // A property put must carry exactly one argument, named DispidPropertyPut. Any boolean value
  // other than VariantFalse counts as true. In this file FVisible is only stored and read back.
  THResult PutVisible(const TDispParams& params) {
    if (params.Args.size() != 1) return BadParamCount;
    if (params.NamedArgs.size() != 1 || params.NamedArgs[0] != DispidPropertyPut) return ParamNotFound;
    if (params.Args[0].Type != VarBool) return TypeMismatch;
    FVisible = params.Args[0].BoolValue != VariantFalse;
    return Ok;
  }

  std::string FOffice;
  bool FVisible = false;
};

}  // namespace

// FindOnPath runs once here, so every collection made later reuses the same soffice path. On
// failure `object` is left unchanged.
THResult CreateWriterApplication(TDispatchRef& object) {
  std::string office = FindOnPath("soffice");
  if (office.empty()) return ServerExecFailure;
  object = std::make_shared<TWriterApplication>(std::move(office));
  return Ok;
}
