package com.gamehall2.landlord;

/** A host that lacks nearly every method, and whose few are wrong. */
public final class LandlordActivity {
  static String getMarketID() { throw new IllegalStateException(); }
  static boolean isValidSysVersion() { throw new IllegalStateException(); }
  static void getVoteBeautifulStatus(int dbid) { throw new IllegalStateException(); }
  static String getPhoneType() { return null; }
  static long getHFQNumber(long dbid) { return 5; }
  static String getVersionName() { return "sound"; }
}
