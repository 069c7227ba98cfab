// What the sanitizers let pass in Qt's web engine. That is why its journeys are a program of their own: the
// app's side of a payment also runs on the fake web view, in a program where nothing is let pass.

/// The engine deletes an object through a base without a virtual destructor. This check can't be turned off
/// for one library alone.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

/// It doesn't free its globals at exit, nor what they hold of fonts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
