// Runs in the page before the game starts.

// The save folder (SDL's preference path lives under /libsdl) is kept in IndexedDB: read in
// before main, flushed after every whole-file write (WebStorage) and when the page goes away.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('dentist-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('dentist: cannot read the saved progress: ' + error);
    removeRunDependency('dentist-storage');
  });
});

(function () {
  var flushing = false, again = false;
  // One flush at a time; writes that come meanwhile go with the next one.
  Module['dentistFlush'] = function () {
    if (flushing) {
      again = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.warn('dentist: cannot keep the saved progress: ' + error);
      if (again) {
        again = false;
        Module['dentistFlush']();
      }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (!document.hidden) return;
    Module['dentistWasHidden'] = true;  // the watchdog's frames stop while hidden
    if (Module['calledRun']) Module['dentistFlush']();
  });
  window.addEventListener('pagehide', function () {
    if (Module['calledRun']) Module['dentistFlush']();
  });
})();

// SDL's audio asks for this helper of a later emscripten than ours. Browsers start sound only
// after a touch, so the first touch, click or key anywhere wakes the sound.
var autoResumeAudioContext = function (context) {
  ['touchend', 'pointerup', 'keydown'].forEach(function (name) {
    window.addEventListener(name, function () {
      if (context.state === 'suspended') context.resume();
    }, {capture: true, passive: true});
  });
};
