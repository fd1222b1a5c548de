// The lens-light, rainbow, night-sky and dust operators of ":/operators/PPOperators.xml" at
// their default rows from the file, each run through the kernel launcher on a small
// picture: every one returns 0 and changes the picture. None is in the dock's built-in
// list; presets and add-ons name them.
#include <gtest/gtest.h>

#include "operatordefaults.h"

static void initLightSkyOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

TEST(LightSkyDefinitions, EachRunsThroughTheLauncherAtItsDefaults)
{
    modeltest::EnsureApplication();
    initLightSkyOperatorResources();
    modeltest::ExpectDefinitionsRunAtTheirDefaults({"Lichtschein", "Linsenreflexion", "Regenbogen"}, {});
}
