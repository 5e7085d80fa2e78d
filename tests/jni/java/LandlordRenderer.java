package com.gamehall2.landlord;

/** The natives by which a host drives the game, all on its render thread. */
public final class LandlordRenderer {
  static {
    System.load(System.getProperty("landlord.library"));
  }

  static native boolean nativeSetFolders(String assets, String data);
  static native void nativeInit(int width, int height);
  static native void nativeResize(int width, int height);
  static native boolean nativeRender();
  static native void nativeKey(int key);
  static native void nativeTouch(int phase, float x, float y);
  static native boolean nativeWantsText();
  static native void nativeInsertText(String text);
  static native void nativeDeleteBackward();
  static native void nativeOnPause();
  static native void nativeOnResume();
  static native void nativeShutdown();
}
