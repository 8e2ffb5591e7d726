namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The enumerator handed out for DISPID_NEWENUM: walks any IEnumerable and remembers its source and
    /// position, so that Reset and Clone work even where the source's own enumerator cannot reset.
    /// </summary>
    internal sealed class VariantEnumerator : System.Collections.IEnumerator
    {
        private readonly System.Collections.IEnumerable m_source;
        private System.Collections.IEnumerator m_current;
        private int m_position;

        public VariantEnumerator(System.Collections.IEnumerable source)
        {
            m_source = source;
            m_current = source.GetEnumerator();
        }

        public object Current
        {
            get { return m_current.Current; }
        }

        public bool MoveNext()
        {
            if (!m_current.MoveNext())
            {
                return false;
            }
            m_position++;
            return true;
        }

        public void Reset()
        {
            m_current = m_source.GetEnumerator();
            m_position = 0;
        }

        /// <summary>A new enumerator over the same source at the same position.</summary>
        public VariantEnumerator Clone()
        {
            var clone = new VariantEnumerator(m_source);
            for (int i = 0; i < m_position && clone.MoveNext(); i++)
            {
            }
            return clone;
        }
    }

    /// <summary>IEnumVARIANT for managed enumerators: the managed half of Next, Skip, Reset and Clone.</summary>
    internal static unsafe class EnumeratorDispatcher
    {
        public static int Next(WrapperState state, uint celt, Variant* items, uint* fetched)
        {
            uint done = 0;
            try
            {
                if (celt > 0 && items == null)
                {
                    return HResults.E_POINTER;
                }
                var enumerator = (System.Collections.IEnumerator)state.Target;
                for (uint i = 0; i < celt; i++)
                {
                    items[i].vt = VarType.Empty;
                }
                while (done < celt && enumerator.MoveNext())
                {
                    VariantWriter.WriteObject(items + done, enumerator.Current);
                    done++;
                }
                if (fetched != null)
                {
                    *fetched = done;
                }
                return done == celt ? HResults.S_OK : HResults.S_FALSE;
            }
            catch (System.Exception e)
            {
                for (uint i = 0; i < done; i++)
                {
                    NativeMethods.VariantClear(items + i);
                }
                if (fetched != null)
                {
                    *fetched = 0;
                }
                return Dispatcher.ErrorCode(e);
            }
        }

        public static int Skip(WrapperState state, uint celt)
        {
            try
            {
                var enumerator = (System.Collections.IEnumerator)state.Target;
                for (uint i = 0; i < celt; i++)
                {
                    if (!enumerator.MoveNext())
                    {
                        return HResults.S_FALSE;
                    }
                }
                return HResults.S_OK;
            }
            catch (System.Exception e)
            {
                return Dispatcher.ErrorCode(e);
            }
        }

        public static int Reset(WrapperState state)
        {
            try
            {
                ((System.Collections.IEnumerator)state.Target).Reset();
                return HResults.S_OK;
            }
            catch (System.NotSupportedException)
            {
                return HResults.E_NOTIMPL;
            }
            catch (System.Exception e)
            {
                return Dispatcher.ErrorCode(e);
            }
        }

        /// <summary>Clones into <paramref name="clone"/> as an IDispatch pointer of a new enumerator wrapper.</summary>
        public static int Clone(WrapperState state, System.IntPtr* clone)
        {
            try
            {
                *clone = System.IntPtr.Zero;
                var enumerator = state.Target as VariantEnumerator;
                if (enumerator == null)
                {
                    return HResults.E_NOTIMPL;
                }
                *clone = ComBridge.GetIDispatchForObject(enumerator.Clone());
                return HResults.S_OK;
            }
            catch (System.Exception e)
            {
                return Dispatcher.ErrorCode(e);
            }
        }
    }
}
