namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Dispatch identifiers to entries (or, with <see cref="Present"/> as the value, a set of identifiers),
    /// in insertion order. Not generic on purpose: a collection instantiated over <c>int</c> is compiled by
    /// the JIT in every process (the class library's ahead-of-time image has no such instance), and the
    /// first dispatch table of a process is built on the start-up path.
    /// </summary>
    internal sealed class DispatchIdMap
    {
        /// <summary>The value of an identifier that is only a member of the set.</summary>
        public static readonly object Present = new object();

        private int[] m_keys;
        private object[] m_values;
        // Open addressing: position + 1 in the dense arrays, 0 for a free bucket.
        private int[] m_buckets;
        private int m_count;

        public DispatchIdMap()
            : this(4)
        {
        }

        public DispatchIdMap(int capacity)
        {
            int size = 8;
            while (size < capacity * 2)
            {
                size *= 2;
            }
            m_buckets = new int[size];
            m_keys = new int[size / 2];
            m_values = new object[size / 2];
        }

        public int Count
        {
            get { return m_count; }
        }

        public int KeyAt(int index)
        {
            return m_keys[index];
        }

        public object ValueAt(int index)
        {
            return m_values[index];
        }

        public bool Contains(int key)
        {
            return Find(key) >= 0;
        }

        public object Get(int key)
        {
            int index = Find(key);
            return index >= 0 ? m_values[index] : null;
        }

        /// <summary>Adds the key to the set; false when it was there already.</summary>
        public bool Add(int key)
        {
            if (Find(key) >= 0)
            {
                return false;
            }
            Insert(key, Present);
            return true;
        }

        /// <summary>Sets the key's value, adding the key when new (at the end of the order).</summary>
        public void Set(int key, object value)
        {
            int index = Find(key);
            if (index >= 0)
            {
                m_values[index] = value;
                return;
            }
            Insert(key, value);
        }

        private static int Spread(int key)
        {
            return (int)(((uint)key * 2654435769u) >> 7);
        }

        private int Find(int key)
        {
            int[] buckets = m_buckets;
            int mask = buckets.Length - 1;
            for (int i = Spread(key) & mask; ; i = (i + 1) & mask)
            {
                int at = buckets[i];
                if (at == 0)
                {
                    return -1;
                }
                if (m_keys[at - 1] == key)
                {
                    return at - 1;
                }
            }
        }

        private void Insert(int key, object value)
        {
            if (m_count == m_keys.Length)
            {
                Grow();
            }
            m_keys[m_count] = key;
            m_values[m_count] = value;
            m_count++;
            Place(m_buckets, key, m_count);
        }

        private static void Place(int[] buckets, int key, int position)
        {
            int mask = buckets.Length - 1;
            int i = Spread(key) & mask;
            while (buckets[i] != 0)
            {
                i = (i + 1) & mask;
            }
            buckets[i] = position;
        }

        private void Grow()
        {
            int size = m_buckets.Length * 2;
            var keys = new int[size / 2];
            var values = new object[size / 2];
            System.Array.Copy(m_keys, keys, m_count);
            System.Array.Copy(m_values, values, m_count);
            var buckets = new int[size];
            for (int k = 0; k < m_count; k++)
            {
                Place(buckets, keys[k], k + 1);
            }
            m_keys = keys;
            m_values = values;
            m_buckets = buckets;
        }
    }
}
