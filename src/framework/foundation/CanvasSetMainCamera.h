#pragma once
// Gives a canvas the scene's main camera, for canvases that show through a camera.
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Quillomar {

class CanvasSetMainCamera : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Canvas> _canvas;
    void Validate() const override { Require(_canvas, "_canvas"); }

    void SetCamera() {
        if (_canvas) _canvas->worldCamera = engine::Camera::main();
    }

protected:
    void Start() override { SetCamera(); }
};

}  // namespace Quillomar
