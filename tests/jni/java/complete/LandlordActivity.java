package com.gamehall2.landlord;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A host with every method. It notes each request and answers the slow ones from another thread. */
public final class LandlordActivity {
  static native void nativePayRet(int first, int second, int code);
  static native void nativeSetMemberState(int state);
  static native void nativeReturnActivation(String result);
  static native void nativeDownLoadPicRet(String name, int code);
  static native void nativeMatchBaoMingRet(String message, int code);
  static native void nativeSetProp(int id, int count, String name, String validTime);
  static native void nativeSetGoods(int id, String name, int count, int price, int type);
  static native void nativeGetFHQNumber(String number);
  static native void nativeSetVoteBeautifulStatus(int result);
  static native void nativeClearExcRecord();
  static native void nativeGetExcRecord(int id, String description, String date);
  static native void nativeShakeRet(boolean ok, double latitude, double longitude, float radius);

  static String getMarketID() { return watched("7001"); }
  static String getPhoneType() { return watched("电视盒😀"); }
  static String getIMSI() { return watched("460001234567890"); }
  static String getVersionName() { return watched("2.5"); }
  static String getLocalMacAddress() { return watched("abc"); }
  static String getHallUserInfo() { return watched("   "); }
  static String getYaoyiyaoUserID() { return watched("88"); }
  static String getSDCardDirectory() { return watched("/sdcard/"); }
  static boolean isFileExistInSDCard(String name) { return name.equals("图.png"); }
  static boolean isValidSysVersion() { return false; }
  static boolean isDebugVersion() { return true; }

  static void Vibrate(long milliseconds) { note("Vibrate", milliseconds); }
  static void setDBIDAndPassword(int dbid, String password) { note("account", dbid, password); }
  static void reWriteUserIdentification(int dbid, String identity, String mac) { note("identity", dbid, identity, mac); }
  static void sendRequest(String url) { note("fetch", url); }
  static void shakeCancelCallByCpp() { note("shakeCancel"); }
  static void sendMyDBIDtoRecordVoteBeautiful(int dbid) { note("won", dbid); }
  static void peltoSendData_7038() { note("7038"); }
  static void moreGameCallByCpp() { note("moreGame"); }
  static void notifyFriend(String phone, String dbid) { note("friend", phone, dbid); }

  static boolean huoDongCallByCpp() {
    note("huoDong");
    return false;
  }

  static String doExchangeHFQ(int dbid, int goodsId, String phone) {
    note("exchange", dbid, goodsId, phone);
    return watched("兑换码" + goodsId);
  }

  static void payFeeCallByCpp(long dbid, String game, String channel, String zero, String kind, String source,
      String firstId, String title, String secondId, String yuan, String thirdId, String description, String fourthId) {
    note("pay", dbid, title, yuan, description, fourthId);
    later(() -> {
      nativeSetProp(7, 2, "话费券", null);
      nativePayRet(0, 0, 1);
    });
  }

  static int getHFQNumber(int dbid) {
    later(() -> nativeGetFHQNumber("30"));
    return dbid + 1;
  }

  static void getExChangGoodsRecord() {
    later(() -> {
      nativeClearExcRecord();
      nativeGetExcRecord(1005, watched("123"), watched("三月九日"));
    });
  }

  static void queryIsMemberURL(long dbid, String password) { later(() -> nativeSetMemberState(1)); }
  static void makeActivation(long dbid, String code) { later(() -> nativeReturnActivation(dbid + code)); }
  static void getExchangeGoodsInfo() { later(() -> nativeSetGoods(1005, "伞", 3, 20, 1)); }
  static void shakeCallByCpp() { later(() -> nativeShakeRet(true, 31.25, 121.5, 40)); }
  static void getVoteBeautifulStatus(int dbid) { later(() -> nativeSetVoteBeautifulStatus(1)); }
  static void downloadPic(String name) { later(() -> nativeDownLoadPicRet(name, 1)); }

  static void matchBaoMing(int matchId, int code, int dbid, String phone) {
    later(() -> nativeMatchBaoMingRet("比赛" + matchId + "：" + dbid + "，" + phone, code));
  }

  // For the tests.

  private static final StringBuilder notes = new StringBuilder();
  private static final List<Thread> threads = new ArrayList<>();
  private static final List<WeakReference<Object>> crossed = new ArrayList<>();

  static String notes() { return notes.toString(); }

  static void awaitAnswers() throws InterruptedException {
    for (Thread thread : threads) thread.join();
  }

  /** How many of the texts that went to or came from the library it still holds. */
  static int leakedTexts() {
    System.gc();
    return (int) crossed.stream().filter(text -> text.get() != null).count();
  }

  private static synchronized String watched(String text) {
    String copy = new String(text);
    crossed.add(new WeakReference<>(copy));
    return copy;
  }

  private static synchronized void note(String request, Object... arguments) {
    notes.append(request);
    for (Object argument : arguments) {
      notes.append(' ').append(argument);
      if (argument instanceof String) crossed.add(new WeakReference<>(argument));
    }
    notes.append('\n');
  }

  private static void later(Runnable answer) {
    Thread thread = new Thread(answer);
    threads.add(thread);
    thread.start();
  }
}
