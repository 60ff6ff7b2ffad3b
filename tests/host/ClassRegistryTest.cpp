/*
 * Checks the registry that maps a class identifier to a factory and makes host objects on request.
 * Tests register factories, call Create directly or through CoApplication and CoRGBColor, and look
 * at the object or the error that comes back. A missing class, a throwing factory, a null object
 * and an object of the wrong interface all surface as EHostError, so a caller has one exception
 * type to handle.
 */
#include <gtest/gtest.h>

#include "host/ClassRegistry.h"
#include "host/HostClassIds.h"
#include "host/document/Application.h"
#include "host/document/Color.h"

namespace vexa::ClassRegistry {
namespace {

using namespace Illustrator_TLB;

// The registry is shared by the whole process, so it is emptied before each test as well as after:
// factories left by another suite would otherwise be found here.
class ClassRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
};

constexpr std::string_view kClass = "{11111111-2222-3333-4444-555555555555}";

TEST_F(ClassRegistryTest, UnregisteredClassCannotBeCreated) {
  try {
    Create(kClass);
    ADD_FAILURE() << "Create did not raise";
  } catch (const EHostError& error) {
    // The text is compared whole, since it names the identifier that failed: "Create {1111...}:
    // class not registered".
    EXPECT_EQ(std::string(error.what()),
              "Create " + std::string(kClass) + ": class not registered");
  }
}

TEST_F(ClassRegistryTest, RegisteredFactoryMakesEachObject) {
  int made = 0;
  // Counting the calls shows that Create runs the factory each time and caches nothing: two
  // Creates give made == 2 and two distinct objects.
  Register(kClass, [&made] {
    ++made;
    return std::make_shared<document::TApplication>();
  });
  EXPECT_TRUE(IsRegistered(kClass));
  auto first = Create(kClass);
  // The same identifier from a separate literal: lookup goes by the text, not by the address of
  // kClass.
  auto second = Create("{11111111-2222-3333-4444-555555555555}");
  EXPECT_NE(first, second);
  EXPECT_EQ(made, 2);
  EXPECT_NE(std::dynamic_pointer_cast<IApplication>(first), nullptr);
}

TEST_F(ClassRegistryTest, IdentifiersIgnoreCase) {
  Register("{abcdef00-0000-0000-0000-000000000000}",
           [] { return std::make_shared<document::TApplication>(); });
  EXPECT_NO_THROW(Create("{ABCDEF00-0000-0000-0000-000000000000}"));
}

TEST_F(ClassRegistryTest, UnregisterAndClearForgetFactories) {
  auto factory = [] { return std::make_shared<document::TApplication>(); };
  Register(kClass, factory);
  Register(HostClassIds().Application, factory);
  Unregister(kClass);
  EXPECT_THROW(Create(kClass), EHostError);
  // Unregister removes only the class it names; the application's factory stays until Clear.
  EXPECT_NO_THROW(Create(HostClassIds().Application));
  Unregister(kClass);  // twice is harmless
  Clear();
  EXPECT_THROW(Create(HostClassIds().Application), EHostError);
}

TEST_F(ClassRegistryTest, FactoryErrorsAndEmptyObjectsAreHostErrors) {
  Register(kClass, []() -> std::shared_ptr<IHostObject> { throw EHostError("server failed"); });
  EXPECT_THROW(Create(kClass), EHostError);
  // This factory reports no error but returns null. Create must turn that into EHostError, or the
  // null would reach the caller.
  Register(kClass, [] { return std::shared_ptr<IHostObject>(); });
  EXPECT_THROW(Create(kClass), EHostError);
}

TEST_F(ClassRegistryTest, HostClassesOfTheDocumentHost) {
  auto application = std::make_shared<document::TApplication>();
  document::RegisterHostClasses(application);
  // The application factory hands out the one object registered, while the colour factory makes a
  // new one per call.
  EXPECT_EQ(CoApplication(), application);
  auto color = CoRGBColor();
  EXPECT_EQ(color->Typename(), "RGBColor");
  EXPECT_EQ(color->Red(), 0);
  EXPECT_EQ(color->Green(), 0);
  EXPECT_EQ(color->Blue(), 0);
  // `color` is still alive here, so the new object cannot share its address by chance.
  EXPECT_NE(CoRGBColor(), color);  // a new colour every time
}

TEST_F(ClassRegistryTest, CreatedObjectMustAnswerToTheInterfaceAsked) {
  // The two factories are swapped: each makes a valid host object that lacks the interface the Co
  // function asks for.
  Register(HostClassIds().Application,
           [] { return std::make_shared<document::THostColor>(document::TColor::None()); });
  Register(HostClassIds().RGBColor, [] { return std::make_shared<document::TApplication>(); });
  EXPECT_THROW(CoApplication(), EHostError);
  EXPECT_THROW(CoRGBColor(), EHostError);
  Clear();
  EXPECT_THROW(CoApplication(), EHostError);
  EXPECT_THROW(CoRGBColor(), EHostError);
}

}  // namespace
}  // namespace vexa::ClassRegistry
