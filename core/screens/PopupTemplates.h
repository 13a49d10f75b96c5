// The four popup templates, laid out in code and registered by their resource paths.
#pragma once

namespace eng {
class Engine;
}

void RegisterPopupTemplates(eng::Engine& engine);
