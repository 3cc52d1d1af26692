package org.json;

import java.util.Iterator;
import java.util.Map;

/** What the bridge uses of the phone's class of this name. */
public class JSONObject {
    private final Map<String, ?> members;

    public JSONObject(Map<String, ?> members) { this.members = members; }

    public Iterator<String> keys() { return members.keySet().iterator(); }
    public Object opt(String key) { return members.get(key); }
}
