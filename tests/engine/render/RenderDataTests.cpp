/*
 * Tests the state rules of three components: which cameras count as main or enabled, how an
 * animator's named parameters are typed and set, and when a particle system emits. Each test
 * starts with its own Harness, adds components to new objects, then changes state and reads it
 * back at once, without stepping a frame.
 */
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Camera, MainIsTheFirstSwitchedOnTaggedCameraAndTheListHoldsTheEnabledOnes) {
    engine::testing::Harness h;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& side = CreateObject("side").AddComponent<Camera>();
    auto& firstMain = CreateObject("main").AddComponent<Camera>();
    firstMain.GetGameObject().SetTag(Camera::MAIN_CAMERA_TAG);
    auto& secondMain = CreateObject("main2").AddComponent<Camera>();
    secondMain.GetGameObject().SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(), &firstMain);
    // The untagged camera is listed too, in creation order; the tag matters only to Main().
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&side, &firstMain, &secondMain}));

    firstMain.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &secondMain);
    // Deactivating the object works like disabling the component: the camera drops out of both
    // lookups.
    secondMain.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&side}));
}

TEST(Animator, SetsOnlyDeclaredParametersOfTheirKind) {
    engine::testing::Harness h;
    auto& animator = CreateObject("a").AddComponent<Animator>();
    animator.AddParameter("Jump", AnimatorParameterType::Trigger);
    animator.AddParameter("Grounded", AnimatorParameterType::Bool);
    animator.AddParameter("Jump", AnimatorParameterType::Bool);  // ignored: the name exists
    ASSERT_EQ(animator.Parameters().size(), 2u);
    EXPECT_EQ(animator.Parameters()[0].Type, AnimatorParameterType::Trigger);

    animator.SetTrigger("Jump");
    animator.SetBool("Grounded", true);
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    EXPECT_TRUE(animator.GetBool("Grounded"));
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
    // FiredTriggers() records what was set, so resetting the trigger does not remove its entry.
    EXPECT_EQ(animator.FiredTriggers(), (std::vector<std::string>{"Jump"}));

    // A parameter of the wrong kind is reported with the same message as a missing name. Neither
    // call throws, and the fired list keeps its single entry.
    animator.SetTrigger("Grounded");  // wrong kind
    animator.SetBool("Missing", true);
    EXPECT_TRUE(h.HasLog("Parameter 'Grounded' does not exist."));
    EXPECT_TRUE(h.HasLog("Parameter 'Missing' does not exist."));
    EXPECT_EQ(animator.FiredTriggers().size(), 1u);
}

TEST(ParticleSystem, EmitsOnlyWhilePlayingWithEmissionOn) {
    engine::testing::Harness h;
    auto& particles = CreateObject("p").AddComponent<ParticleSystem>();
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_TRUE(particles.IsEmitting());
    particles.EmissionEnabled = false;
    EXPECT_FALSE(particles.IsEmitting());
    particles.EmissionEnabled = true;
    particles.Stop();
    EXPECT_FALSE(particles.IsEmitting());
    particles.Play();
    EXPECT_TRUE(particles.IsEmitting());
}
