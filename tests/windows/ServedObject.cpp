/*
 * Wraps host objects in reference-counted IDispatch objects and answers late-bound calls from one
 * static member table per interface. A client turns a name into an identifier through
 * GetIDsOfNames; Invoke then finds the table entry, applies the failure settings of FakeHostMode,
 * gathers the arguments and runs the entry's handler on the wrapped host object. Handlers that
 * yield further host objects wrap them through Serve, which reuses a living wrapper, so a client
 * starts at the application or a color and reaches the rest from there. The registries of live
 * wrappers, their count and the time of the last call are shared by the whole process.
 */
#include "windows/ServedObject.h"

#include <windows.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <set>
#include <string_view>
#include <vector>

#include "host/com/Dispatch.h"
#include "host/com/HostErrors.h"
#include "host/com/Variant.h"

namespace vexa::testing {

using namespace Illustrator_TLB;
using com::DispIdOf;
using com::TDispatch;
using com::TVariant;

namespace {

// One Invoke: the positional arguments in their natural order, and whether it writes.
struct TCall {
  // Views the name held in the static member table, so it stays valid for the whole call.
  std::string_view member;
  // Points into the caller's DISPPARAMS; a handler must copy whatever it wants to keep after
  // Invoke returns.
  std::vector<const VARIANT*> args;
  bool put = false;

  // Argument by natural position, 0 being the first. A missing one raises a host error that names
  // the member, so handlers need no count check of their own for required arguments.
  const VARIANT& Arg(std::size_t index) const {
    if (index >= args.size()) throw EHostError(std::string(member) + ": an argument is missing");
    return *args[index];
  }
  // The value written by a put.
  const VARIANT& Value() const { return Arg(0); }
  // Called first by handlers made with Read, so that an attempted put fails before the host object
  // is touched.
  void RequireRead() const {
    if (put) throw EHostError(std::string(member) + ": cannot be written");
  }
};

using THandler = std::function<TVariant(IHostObject&, const TCall&)>;
// One row of a table: GetIDsOfNames searches by name, Invoke by id. Both take the first match, so
// names (ignoring case) and ids must be unique within a table.
struct TMember {
  std::string name;
  DISPID id;
  THandler handler;
};
using TTable = std::vector<TMember>;

// Addresses of the wrappers that exist now. Unserved compares a pointer from a client with these
// before treating it as a TServedObject.
std::set<const IDispatch*>& LiveObjects() {
  static std::set<const IDispatch*> live;
  return live;
}

std::atomic<long> servedCount{0};
// Set during static initialization, which gives LastCallTime a usable value before the first call.
std::chrono::steady_clock::time_point lastCall = std::chrono::steady_clock::now();

// Equality ignoring case, byte by byte; used for member lookup and for the member names in
// TFakeHostMode.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, so a signed char must go through
    // unsigned char first.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The file is opened and closed for each line, so the name of a call is already written out when
// that same call then terminates the process. A log that cannot be opened is ignored and the call
// goes on.
void Log(std::string_view member) {
  const std::string& path = FakeHostMode().logPath;
  if (path.empty()) return;
  if (FILE* file = std::fopen(path.c_str(), "ab")) {
    // A string_view need not end in a null character; the precision limits the output to its
    // length.
    std::fprintf(file, "%.*s\n", static_cast<int>(member.size()), member.data());
    std::fclose(file);
  }
}

// The returned BSTR belongs to whoever receives it; for EXCEPINFO that is the caller of Invoke.
BSTR NewBstr(std::string_view utf8) {
  std::wstring wide = com::WideFromUtf8(utf8);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

class TServedObject;

// The served object of each host object and kind while it lives: COM gives one object
// one identity, whichever call returned it.
using TServedKey = std::pair<const IHostObject*, const TTable*>;
// Holds plain pointers without references: an entry must not keep its wrapper alive, and the
// destructor removes it. The table is part of the key because a host object served through two
// interfaces needs a wrapper for each member set.
std::map<TServedKey, TServedObject*>& ServedByObject() {
  static std::map<TServedKey, TServedObject*> served;
  return served;
}

// The COM wrapper over one host object. It shares ownership of that object, so the address used as
// a key cannot be reused by another object while the wrapper lives. Create it through Serve, since
// a direct second construction for the same key would replace the registered wrapper.
class TServedObject final : public IDispatch {
 public:
  TServedObject(std::shared_ptr<IHostObject> object, const TTable& table)
      : object_(std::move(object)), table_(table) {
    LiveObjects().insert(this);
    ServedByObject()[{object_.get(), &table_}] = this;
    ++servedCount;
  }
  TServedObject(const TServedObject&) = delete;
  TServedObject& operator=(const TServedObject&) = delete;

  // Lets Unserved get back from a wrapper to the host object.
  const std::shared_ptr<IHostObject>& Object() const { return object_; }

  // Both supported interfaces yield the same pointer, as COM identity requires. The reference
  // added here is the caller's to release.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The remaining count is kept in a local, because the object may be gone by the time it is
    // returned.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  // Fills every slot of ids even on failure. With the names {"Item", "Index"} the first slot gets
  // Item's identifier, the second DISPID_UNKNOWN, and the call as a whole returns
  // DISP_E_UNKNOWNNAME.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
      ids[i] = DISPID_UNKNOWN;
      // Only the member name is looked up; named arguments are not supported.
      if (i > 0) {
        result = DISP_E_UNKNOWNNAME;
        continue;
      }
      std::string name = com::Utf8FromWide(names[i] != nullptr ? names[i] : L"");
      const TMember* member = FindByName(name);
      if (member == nullptr) {
        result = DISP_E_UNKNOWNNAME;
      } else {
        ids[i] = member->id;
      }
    }
    return result;
  }
  // Runs one member. An unknown identifier is answered directly with an HRESULT, while exceptions
  // derived from std::exception are turned into DISP_E_EXCEPTION, since a C++ exception must not
  // cross the COM boundary.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* info, UINT*) override {
    const TMember* member = FindById(id);
    if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
    // Only calls to a known member count as activity; name lookups and unknown identifiers leave
    // the time alone.
    lastCall = std::chrono::steady_clock::now();
    Log(member->name);
    const TFakeHostMode& mode = FakeHostMode();
    // Comes after Log, so the fatal call still appears in the log, and before the handler, so the
    // command has no effect on the drawing.
    if (!mode.exitMember.empty() && SameName(mode.exitMember, member->name)) {
      // The host going away in the middle of a command, without a word.
      TerminateProcess(GetCurrentProcess(), 3);
    }
    try {
      // Thrown inside the try block, so a forced failure reaches the client in the same form as a
      // real host error.
      if (mode.failAll || (!mode.failMember.empty() && SameName(mode.failMember, member->name))) {
        throw EHostError(member->name + ": the fake host refuses");
      }
      TCall call;
      call.member = member->name;
      // A put by reference, which clients use to assign objects, is handled like a put by value.
      call.put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
      UINT positional = params != nullptr ? params->cArgs : 0;
      // COM stores arguments last to first, so the array is walked backwards: with cArgs = 4,
      // rgvarg[3] becomes args[0] and rgvarg[0] becomes args[3]. A plain put has cArgs = 1, which
      // makes its new value args[0], where Value looks for it.
      for (UINT i = positional; i > 0; --i) call.args.push_back(&params->rgvarg[i - 1]);
      TVariant value = member->handler(*object_, call);
      // VariantCopy gives the caller its own string or object reference, independent of the local
      // value. A failure to copy becomes the result of the call.
      if (result != nullptr && !call.put) return VariantCopy(result, const_cast<VARIANT*>(&value.Get()));
      return S_OK;
    } catch (const std::exception& e) {
      // The caller may pass no EXCEPINFO; it then learns only that the call failed. When present,
      // the structure is cleared first so that the fields not set here hold no leftovers.
      if (info != nullptr) {
        *info = EXCEPINFO{};
        info->scode = E_FAIL;
        info->bstrSource = NewBstr("FakeHost");
        info->bstrDescription = NewBstr(e.what());
      }
      return DISP_E_EXCEPTION;
    }
  }

 private:
  // Private, so that wrappers end only through Release. The body runs before object_ is destroyed,
  // so the key can still be formed from it.
  ~TServedObject() {
    LiveObjects().erase(this);
    ServedByObject().erase({object_.get(), &table_});
    --servedCount;
  }
  const TMember* FindByName(std::string_view name) const {
    for (const TMember& member : table_) {
      if (SameName(member.name, name)) return &member;
    }
    return nullptr;
  }
  // The returned pointer stays valid because the tables are static and do not change once built.
  const TMember* FindById(DISPID id) const {
    for (const TMember& member : table_) {
      if (member.id == id) return &member;
    }
    return nullptr;
  }

  std::shared_ptr<IHostObject> object_;
  const TTable& table_;
  // Starts at 1: the creator owns the first reference, which is why Serve calls AddRef only on a
  // wrapper it found.
  std::atomic<ULONG> references_{1};
};

// Specialized below for each interface that is served. The table's address also serves as the kind
// in TServedKey, so a specialization must return the same static table every time.
template <class I>
const TTable& TableOf();

// A new reference to the served object over `object` (null for an empty handle).
template <class I>
IDispatch* Serve(const std::shared_ptr<I>& object) {
  if (!object) return nullptr;
  // Converted to the base pointer first, so that the lookup uses the same address as the key made
  // in the constructor.
  const std::shared_ptr<IHostObject> host = object;
  const auto found = ServedByObject().find({host.get(), &TableOf<I>()});
  if (found == ServedByObject().end()) return new TServedObject(host, TableOf<I>());
  found->second->AddRef();
  return found->second;
}

// A result holding a served object over `object` (VT_DISPATCH null for an empty handle).
template <class I>
TVariant Served(const std::shared_ptr<I>& object) {
  // Serve's result already carries one reference, which is handed to Adopt instead of adding
  // another.
  return com::FromDispatch(TDispatch::Adopt(Serve(object)));
}

template <class I>
TVariant ServedList(const std::vector<std::shared_ptr<I>>& objects) {
  std::vector<TDispatch> served;
  // Order and length are kept: an empty handle in the list becomes a null entry and is not
  // dropped.
  for (const auto& object : objects) served.push_back(TDispatch::Adopt(Serve(object)));
  return com::FromDispatchList(served);
}

// The host object behind an object passed in, which must be one this server handed out.
template <class I>
std::shared_ptr<I> Unserved(const VARIANT& value, std::string_view member) {
  // An empty object gives an empty pointer and no error, so a setter using this passes "no object"
  // on to the host.
  TDispatch object = com::ToDispatch(value, member);
  if (!object) return nullptr;
  // Must come before the static_cast below, which would be undefined for an IDispatch implemented
  // by anything but TServedObject. Membership is tested by address alone, without calling the
  // object.
  if (!LiveObjects().contains(object.Get())) {
    throw EHostError(std::string(member) + ": the object is not one of this host");
  }
  // The result shares ownership of the host object, so it stays valid even if the client releases
  // the wrapper.
  auto typed = std::dynamic_pointer_cast<I>(static_cast<TServedObject*>(object.Get())->Object());
  if (!typed) throw EHostError(std::string(member) + ": an object of the wrong kind");
  return typed;
}

// Members without a code get identifiers of their own, above any code's range.
DISPID NamedId(std::size_t index) { return static_cast<DISPID>(0x1000 + index); }

// A table entry: `handler` takes the interface I.
template <class I, class F>
TMember Member(std::string name, DISPID id, F handler) {
  return {std::move(name), id, [handler](IHostObject& object, const TCall& call) {
            return handler(dynamic_cast<I&>(object), call);
          }};
}

// A read-only member.
template <class I, class F>
TMember Read(std::string name, DISPID id, F read) {
  // Methods are registered this way as well: Invoke does not tell a method call from a property
  // read, so the only thing to refuse is a put.
  return Member<I>(std::move(name), id, [read](I& object, const TCall& call) {
    call.RequireRead();
    return read(object, call);
  });
}

// A read and write property; `write(object, value)` takes the written VARIANT.
template <class I, class R, class W>
TMember Property(std::string name, DISPID id, R read, W write) {
  return Member<I>(std::move(name), id, [read, write](I& object, const TCall& call) {
    // The empty result of a put is never copied out, as Invoke skips the result for puts.
    if (call.put) {
      write(object, call.Value());
      return TVariant();
    }
    return read(object, call);
  });
}

// Count and Item (by name and as the default member) of a collection of I's items.
template <class C, class Item>
void AddItems(TTable& table) {
  // Numbered by the size before the push: after three entries Count gets 0x1003.
  table.push_back(Read<C>("Count", NamedId(table.size()), [](C& c, const TCall&) { return com::FromInt(c.Count()); }));
  // DISPID_VALUE lets a client write items(1) without naming Item. The index goes to the host
  // collection as given, with no shift between 0-based and 1-based counting here.
  table.push_back(Read<C>("Item", DISPID_VALUE, [](C& c, const TCall& call) {
    return Served<Item>(c.Item(com::ToInt(call.Arg(0), "Item")));
  }));
}

template <>
const TTable& TableOf<IApplication>() {
  // An initializer list cannot ask for its own size, so the named members here carry hand-written
  // indexes 0 to 2, which must stay distinct.
  static const TTable table{
      Read<IApplication>("ActiveDocument", DispIdOf("aiAD"),
                         [](IApplication& a, const TCall&) { return Served(a.ActiveDocument()); }),
      Read<IApplication>("Redraw", DispIdOf("REFR"), [](IApplication& a, const TCall&) {
        a.Redraw();
        return TVariant();
      }),
      Read<IApplication>("OpenDrawing", NamedId(0), [](IApplication&, const TCall& c) {
        // Checked before the call so that a hook that is not set gives a readable message instead
        // of std::bad_function_call.
        if (!FakeHostMode().openDrawing) throw EHostError("OpenDrawing: not in this mode");
        FakeHostMode().openDrawing(com::ToString(c.Arg(0), "OpenDrawing"));
        return TVariant();
      }),
      Read<IApplication>("SelectItems", NamedId(1), [](IApplication&, const TCall& c) {
        if (!FakeHostMode().selectItems) throw EHostError("SelectItems: not in this mode");
        FakeHostMode().selectItems(com::ToString(c.Arg(0), "SelectItems"));
        return TVariant();
      }),
      Read<IApplication>("DrawingChanges", NamedId(2), [](IApplication&, const TCall&) {
        // Unlike the two hooks above, this one returns text to the client.
        if (!FakeHostMode().drawingChanges) throw EHostError("DrawingChanges: not in this mode");
        return com::FromString(FakeHostMode().drawingChanges());
      }),
  };
  return table;
}

template <>
const TTable& TableOf<IDocument>() {
  // Members that return objects name no kind: Served deduces the interface, and with it the member
  // table, from the handle's static type.
  static const TTable table{
      Read<IDocument>("Selection", DispIdOf("sele"), [](IDocument& d, const TCall&) { return ServedList(d.Selection()); }),
      Read<IDocument>("FullName", DispIdOf("aiFS"), [](IDocument& d, const TCall&) { return com::FromString(d.aiFS()); }),
      Read<IDocument>("Artboards", DispIdOf("dIm1"), [](IDocument& d, const TCall&) { return Served(d.Artboards()); }),
      Read<IDocument>("xxPO", DispIdOf("xxPO"), [](IDocument& d, const TCall&) { return com::FromPoint(d.xxPO()); }),
      Read<IDocument>("ActiveLayer", DispIdOf("aiCL"), [](IDocument& d, const TCall&) { return Served(d.ActiveLayer()); }),
  };
  return table;
}

template <>
const TTable& TableOf<IArtboards>() {
  // Built in a lambda that runs once, because AddItems needs a table it can still append to.
  static const TTable table = [] {
    TTable t{Read<IArtboards>("GetActiveArtboardIndex", DispIdOf("gEo2"),
                              [](IArtboards& a, const TCall&) { return com::FromInt(a.GetActiveArtboardIndex()); })};
    AddItems<IArtboards, IArtboard>(t);
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<IArtboard>() {
  static const TTable table{Read<IArtboard>("ArtboardRect", DispIdOf("bAl1"),
                                            [](IArtboard& a, const TCall&) { return com::FromRect(a.ArtboardRect()); })};
  return table;
}

template <>
const TTable& TableOf<ILayer>() {
  static const TTable table{
      Read<ILayer>("PathItems", DispIdOf("caPA"), [](ILayer& l, const TCall&) { return Served(l.PathItems()); }),
      Read<ILayer>("CompoundPathItems", DispIdOf("caCP"),
                   [](ILayer& l, const TCall&) { return Served(l.CompoundPathItems()); }),
  };
  return table;
}

template <>
const TTable& TableOf<IPathItems>() {
  static const TTable table = [] {
    TTable t{
        Read<IPathItems>("Add", DispIdOf("caPc"), [](IPathItems& p, const TCall&) { return Served(p.Add()); }),
        Read<IPathItems>("Rectangle", DispIdOf("scRC"),
                         [](IPathItems& p, const TCall& c) {
                           // Four numbers are required and a missing one raises a host error. The
                           // fifth argument is optional: with four given, the size test is false
                           // and false is passed without reading args[4].
                           return Served(p.Rectangle(com::ToDouble(c.Arg(0), "Rectangle"), com::ToDouble(c.Arg(1), "Rectangle"),
                                                     com::ToDouble(c.Arg(2), "Rectangle"), com::ToDouble(c.Arg(3), "Rectangle"),
                                                     c.args.size() > 4 && com::ToBool(c.Arg(4), "Rectangle")));
                         }),
    };
    // Add and Rectangle are already in the table, so this gets 0x1002 and the Count added below
    // gets 0x1003. The arguments follow the same rule as Rectangle's.
    t.push_back(Read<IPathItems>("Ellipse", NamedId(t.size()), [](IPathItems& p, const TCall& c) {
      return Served(p.Ellipse(com::ToDouble(c.Arg(0), "Ellipse"), com::ToDouble(c.Arg(1), "Ellipse"),
                              com::ToDouble(c.Arg(2), "Ellipse"), com::ToDouble(c.Arg(3), "Ellipse"),
                              c.args.size() > 4 && com::ToBool(c.Arg(4), "Ellipse")));
    }));
    AddItems<IPathItems, IPageItem>(t);
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<ICompoundPathItems>() {
  static const TTable table = [] {
    TTable t{Read<ICompoundPathItems>("Add", DispIdOf("caCc"),
                                      [](ICompoundPathItems& p, const TCall&) { return Served(p.Add()); })};
    AddItems<ICompoundPathItems, IPageItem>(t);
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<IPageItems>() {
  static const TTable table = [] {
    TTable t;
    // The table holds just Count, as 0x1000, and Item.
    AddItems<IPageItems, IPageItem>(t);
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<IPathPoints>() {
  static const TTable table = [] {
    TTable t;
    AddItems<IPathPoints, IPathPoint>(t);
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<IPathPoint>() {
  static const TTable table = [] {
    TTable t;
    // The table is captured by reference only while it is being built; the stored handler copies
    // the member pointer, since it runs long after this local has gone.
    auto point = [&t](std::string name, TPoint (IPathPoint::*read)()) {
      t.push_back(Read<IPathPoint>(name, NamedId(t.size()),
                                   [read](IPathPoint& p, const TCall&) { return com::FromPoint((p.*read)()); }));
    };
    point("Anchor", &IPathPoint::Anchor);
    point("LeftDirection", &IPathPoint::LeftDirection);
    point("RightDirection", &IPathPoint::RightDirection);
    // Follows the three points, so its identifier is 0x1003.
    t.push_back(Read<IPathPoint>("PointType", NamedId(t.size()),
                                 [](IPathPoint& p, const TCall&) { return com::FromInt(p.PointType()); }));
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<IColor>() {
  static const TTable table = [] {
    TTable t;
    t.push_back(Read<IColor>("Typename", NamedId(t.size()), [](IColor& c, const TCall&) { return com::FromString(c.Typename()); }));
    // The four inks are read-only here; a put to one of them raises a host error.
    auto ink = [&t](std::string name, double (IColor::*read)()) {
      t.push_back(Read<IColor>(name, NamedId(t.size()), [read](IColor& c, const TCall&) { return com::FromDouble((c.*read)()); }));
    };
    ink("Cyan", &IColor::Cyan);
    ink("Magenta", &IColor::Magenta);
    ink("Yellow", &IColor::Yellow);
    ink("Black", &IColor::Black);
    // The name is copied into the write handler so that a value that does not convert can be
    // reported against the right channel.
    auto channel = [&t](std::string name, DISPID id, double (IColor::*read)(), void (IColor::*write)(double)) {
      t.push_back(Property<IColor>(
          name, id, [read](IColor& c, const TCall&) { return com::FromDouble((c.*read)()); },
          [write, name](IColor& c, const VARIANT& v) { (c.*write)(com::ToDouble(v, name)); }));
    };
    channel("Red", DispIdOf("RED "), &IColor::Red, &IColor::SetRed);
    channel("Green", DispIdOf("GREN"), &IColor::Green, &IColor::SetGreen);
    channel("Blue", DispIdOf("BLUE"), &IColor::Blue, &IColor::SetBlue);
    return t;
  }();
  return table;
}

template <>
const TTable& TableOf<IPageItem>() {
  static const TTable table = [] {
    using P = IPageItem;
    TTable t;
    // Identifiers follow the order of the calls below: Typename is 0x1000, PageItemType 0x1001,
    // and so on.
    auto read = [&t](std::string name, auto get) {
      t.push_back(Read<P>(name, NamedId(t.size()), [get](P& p, const TCall&) { return get(p); }));
    };
    // Handlers get the member's name along with the value, for the conversion's error text.
    auto property = [&t](std::string name, auto get, auto set) {
      t.push_back(Property<P>(name, NamedId(t.size()), [get](P& p, const TCall&) { return get(p); },
                              [set, name](P& p, const VARIANT& v) { set(p, v, name); }));
    };
    // One table serves every IPageItem, so what PathPoints or PageItems means for a particular
    // item is left to the host object.
    read("Typename", [](P& p) { return com::FromString(p.Typename()); });
    read("PageItemType", [](P& p) { return com::FromInt(p.PageItemType()); });
    read("PageItems", [](P& p) { return Served(p.PageItems()); });
    read("PathItems", [](P& p) { return Served(p.PathItems()); });
    read("PathPoints", [](P& p) { return Served(p.PathPoints()); });
    read("Length", [](P& p) { return com::FromDouble(p.Length()); });
    read("Closed", [](P& p) { return com::FromBool(p.Closed()); });
    read("Evenodd", [](P& p) { return com::FromBool(p.Evenodd()); });
    read("ZOrderPosition", [](P& p) { return com::FromInt(p.ZOrderPosition()); });
    property("Filled", [](P& p) { return com::FromBool(p.Filled()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetFilled(com::ToBool(v, n)); });
    property("Stroked", [](P& p) { return com::FromBool(p.Stroked()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetStroked(com::ToBool(v, n)); });
    // Only a color served by this process can be assigned; an object of another kind is refused
    // before the setter runs.
    property("FillColor", [](P& p) { return Served(p.FillColor()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetFillColor(Unserved<IColor>(v, n)); });
    property("StrokeColor", [](P& p) { return Served(p.StrokeColor()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetStrokeColor(Unserved<IColor>(v, n)); });
    property("StrokeWidth", [](P& p) { return com::FromDouble(p.StrokeWidth()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetStrokeWidth(com::ToDouble(v, n)); });
    property("Position", [](P& p) { return com::FromPoint(p.Position()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetPosition(com::ToPoint(v, n)); });
    property("Width", [](P& p) { return com::FromDouble(p.Width()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetWidth(com::ToDouble(v, n)); });
    property("Height", [](P& p) { return com::FromDouble(p.Height()); },
             [](P& p, const VARIANT& v, const std::string& n) { p.SetHeight(com::ToDouble(v, n)); });
    t.push_back(Read<P>("SetEntirePath", NamedId(t.size()), [](P& p, const TCall& c) {
      p.SetEntirePath(com::ToPointList(c.Arg(0), "SetEntirePath"));
      return TVariant();
    }));
    // The argument is the target layer. It must be present, but an empty object is passed on as an
    // empty pointer.
    t.push_back(Read<P>("Duplicate", NamedId(t.size()), [](P& p, const TCall& c) {
      return Served(p.Duplicate(Unserved<ILayer>(c.Arg(0), "Duplicate")));
    }));
    // Acts on the host object only: the wrapper and its share of that object remain until the
    // client releases them.
    t.push_back(Read<P>("Delete", NamedId(t.size()), [](P& p, const TCall&) {
      p.Delete();
      return TVariant();
    }));
    return t;
  }();
  return table;
}

}  // namespace

// Returned by reference and consulted on every call, so a change takes effect from the next
// Invoke, even for wrappers already handed out.
TFakeHostMode& FakeHostMode() {
  static TFakeHostMode mode;
  return mode;
}

long ServedObjectCount() { return servedCount; }

std::chrono::steady_clock::time_point LastCallTime() { return lastCall; }

// The reference belongs to the caller, who must release it. Serving the same object again while
// its wrapper lives returns the same pointer with one more reference.
IDispatch* ServeApplication(const std::shared_ptr<IApplication>& object) { return Serve(object); }

IDispatch* ServeColor(const std::shared_ptr<IColor>& object) { return Serve(object); }

}  // namespace vexa::testing
