namespace VURurOrodozi.Interop
{
    /// <summary>
    /// IDispatch for managed objects: the managed half of GetIDsOfNames and Invoke, entered once per call
    /// from the native wrapper with the wrapper's GC handle.
    /// </summary>
    internal static unsafe class Dispatcher
    {
        public static int GetIDsOfNames(WrapperState state, char** names, int count, int* dispids)
        {
            try
            {
                if (count <= 0)
                {
                    return HResults.S_OK;
                }
                if (names == null || dispids == null)
                {
                    return HResults.E_POINTER;
                }
                DispatchTable table = state.Table;
                int result = HResults.S_OK;
                int id;
                if (names[0] != null && table.TryGetId(names[0], out id) && !MemberNames.HasEmbeddedNul(names[0]))
                {
                    dispids[0] = id;
                }
                else
                {
                    dispids[0] = HResults.DISPID_UNKNOWN;
                    result = HResults.DISP_E_UNKNOWNNAME;
                }
                if (count == 1)
                {
                    return result;
                }
                string member = names[0] == null ? null : new string(names[0]);
                // The further names are the member's parameters; their ids are their positions.
                for (int i = 1; i < count; i++)
                {
                    int position = member == null || names[i] == null || MemberNames.HasEmbeddedNul(names[i])
                        ? -1
                        : table.FindParameter(member, new string(names[i]));
                    dispids[i] = position >= 0 ? position : HResults.DISPID_UNKNOWN;
                    if (position < 0)
                    {
                        result = HResults.DISP_E_UNKNOWNNAME;
                    }
                }
                return result;
            }
            catch (System.Exception e)
            {
                return ErrorCode(e);
            }
        }

        public static int Invoke(WrapperState state, int dispid, int flags, DispParams* parameters,
                                 Variant* result, ExcepInfo* exception, uint* argumentError)
        {
            // The work is done outside the protected region, where the runtime keeps locals in registers.
            try
            {
                return Dispatch(state, dispid, flags, parameters, result, exception, argumentError);
            }
            catch (ArgumentConversionException e)
            {
                if (result != null)
                {
                    NativeMethods.VariantClear(result);
                }
                SetArgumentError(argumentError, parameters == null ? null : parameters->rgvarg, e.Argument, null);
                return e.HResult;
            }
            catch (System.Exception e)
            {
                return Fail(e, exception);
            }
        }

        private static int Dispatch(WrapperState state, int dispid, int flags, DispParams* parameters,
                                    Variant* result, ExcepInfo* exception, uint* argumentError)
        {
            int count = 0;
            int namedCount = 0;
            int* named = null;
            Variant* args = null;
            if (parameters != null)
            {
                count = (int)parameters->cArgs;
                namedCount = (int)parameters->cNamedArgs;
                args = parameters->rgvarg;
                named = parameters->rgdispidNamedArgs;
                if ((count > 0 && args == null) || namedCount > count || (namedCount > 0 && named == null))
                {
                    return HResults.E_INVALIDARG;
                }
            }
            DispatchEntry entry = state.Table.Find(dispid);
            bool put = (flags & (HResults.DISPATCH_PROPERTYPUT | HResults.DISPATCH_PROPERTYPUTREF)) != 0;
            if (put && namedCount == 1 && named[0] == HResults.DISPID_PROPERTYPUT)
            {
                // The assigned value is rgvarg[0], which is where a setter's last parameter sits anyway.
                namedCount = 0;
            }
            if (entry == null)
            {
                if (dispid == HResults.DISPID_NEWENUM && !put && state.Table.IsEnumerable)
                {
                    WriteEnumerator(result, (System.Collections.IEnumerable)state.Target);
                    return HResults.S_OK;
                }
                return HResults.DISP_E_MEMBERNOTFOUND;
            }
            DispatchCallable[] candidates = CandidatesFor(entry, flags, put);
            if (candidates.Length == 0)
            {
                return HResults.DISP_E_MEMBERNOTFOUND;
            }
            for (int i = 0; i < count; i++)
            {
                // Scalars by value pass at once; anything else is looked up.
                ushort vt = args[i].vt;
                if ((vt > VarType.UInt || vt == VarType.Variant || vt == 15) && !VariantReader.IsReadable(vt))
                {
                    return BadVarType(argumentError, i);
                }
            }
            if (put && namedCount > 0)
            {
                return RefusePutNamedArguments(candidates, named, namedCount, argumentError);
            }
            // The common call: one member, arguments by position, the right count. It runs here
            // with no call but its invoker's, so that a trivial call costs little more than its invoker.
            if (candidates.Length == 1 && namedCount == 0)
            {
                DispatchCallable only = candidates[0];
                if (!only.AcceptsCount(count))
                {
                    return HResults.DISP_E_BADPARAMCOUNT;
                }
                only.Invoker(state.Target, args, count, result);
                return HResults.S_OK;
            }
            if (namedCount > 0)
            {
                return InvokeWithNamedArguments(state, candidates, args, count, named, namedCount, result,
                                                exception, argumentError);
            }
            return Call(state.Target, candidates, args, count, result, exception, argumentError, null);
        }

        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
        private static DispatchCallable[] CandidatesFor(DispatchEntry entry, int flags, bool put)
        {
            if (put)
            {
                return entry.Setters;
            }
            if ((flags & HResults.DISPATCH_METHOD) != 0 && entry.Methods.Length > 0)
            {
                return entry.Methods;
            }
            if ((flags & (HResults.DISPATCH_PROPERTYGET | HResults.DISPATCH_METHOD)) != 0 && entry.Getters.Length > 0)
            {
                return entry.Getters;
            }
            if ((flags & HResults.DISPATCH_PROPERTYGET) != 0)
            {
                return entry.Methods;
            }
            return DispatchEntry.None;
        }

        private static int BadVarType(uint* argumentError, int index)
        {
            if (argumentError != null)
            {
                *argumentError = (uint)index;
            }
            return HResults.DISP_E_BADVARTYPE;
        }

        /// <summary>
        /// A property put whose named arguments are not the lone DISPID_PROPERTYPUT: a name that is no
        /// index parameter of any setter is not found (its place in *puArgErr); otherwise the assigned value
        /// is missing.
        /// </summary>
        private static int RefusePutNamedArguments(DispatchCallable[] setters, int* named, int namedCount,
                                                   uint* argumentError)
        {
            int indexCount = 0;
            foreach (DispatchCallable setter in setters)
            {
                indexCount = System.Math.Max(indexCount, setter.ParameterCount - 1);
            }
            for (int i = 0; i < namedCount; i++)
            {
                int id = named[i];
                if (id != HResults.DISPID_PROPERTYPUT && (id < 0 || id >= indexCount))
                {
                    if (argumentError != null)
                    {
                        *argumentError = (uint)i;
                    }
                    return HResults.DISP_E_PARAMNOTFOUND;
                }
            }
            return HResults.DISP_E_PARAMNOTOPTIONAL;
        }

        /// <summary>
        /// Named arguments: lays all arguments out by position in a copy (omitted ones marked missing) and
        /// maps positions in the copy back to the caller's for error reports.
        /// </summary>
        private static int InvokeWithNamedArguments(WrapperState state, DispatchCallable[] candidates, Variant* args,
                                                    int count, int* named, int namedCount, Variant* result,
                                                    ExcepInfo* exception, uint* argumentError)
        {
            int positional = count - namedCount;
            int total = positional;
            for (int i = 0; i < namedCount; i++)
            {
                if (named[i] < 0 || named[i] > 1024)
                {
                    SetArgumentError(argumentError, null, System.IntPtr.Zero, null);
                    return HResults.DISP_E_PARAMNOTFOUND;
                }
                total = System.Math.Max(total, named[i] + 1);
            }
            Variant* ordered = stackalloc Variant[total];
            int* origin = stackalloc int[total];
            for (int slot = 0; slot < total; slot++)
            {
                ordered[slot].vt = VarType.Error;
                ordered[slot].lVal = HResults.DISP_E_PARAMNOTFOUND;
                origin[slot] = -1;
            }
            // Positional argument k (left to right) is rgvarg[count - 1 - k]; in the copy, slot total - 1 - k.
            for (int k = 0; k < positional; k++)
            {
                ordered[total - 1 - k] = args[count - 1 - k];
                origin[total - 1 - k] = count - 1 - k;
            }
            for (int i = 0; i < namedCount; i++)
            {
                int slot = total - 1 - named[i];
                if (origin[slot] >= 0)
                {
                    SetArgumentError(argumentError, null, System.IntPtr.Zero, null);
                    return HResults.DISP_E_PARAMNOTFOUND;
                }
                ordered[slot] = args[i];
                origin[slot] = i;
            }
            try
            {
                return Call(state.Target, candidates, ordered, total, result, exception, argumentError, origin);
            }
            catch (ArgumentConversionException e)
            {
                if (result != null)
                {
                    NativeMethods.VariantClear(result);
                }
                SetArgumentError(argumentError, ordered, e.Argument, origin);
                return e.HResult;
            }
        }

        private static int Call(object target, DispatchCallable[] candidates, Variant* args, int count,
                                Variant* result, ExcepInfo* exception, uint* argumentError, int* origin)
        {
            DispatchCallable callable;
            if (candidates.Length == 1)
            {
                callable = candidates[0];
                if (!callable.AcceptsCount(count))
                {
                    return HResults.DISP_E_BADPARAMCOUNT;
                }
            }
            else
            {
                int failure, failedArgument;
                callable = OverloadSelector.Select(candidates, args, count, out failure, out failedArgument);
                if (callable == null)
                {
                    if (failedArgument >= 0)
                    {
                        SetArgumentError(argumentError, args, (System.IntPtr)(args + failedArgument), origin);
                    }
                    return failure;
                }
            }
            callable.Invoker(target, args, count, result);
            return HResults.S_OK;
        }

        private static void SetArgumentError(uint* argumentError, Variant* args, System.IntPtr at, int* origin)
        {
            if (argumentError == null)
            {
                return;
            }
            if (args == null || at == System.IntPtr.Zero)
            {
                *argumentError = 0;
                return;
            }
            long index = ((Variant*)at - args);
            if (origin != null && index >= 0)
            {
                index = origin[index];
            }
            *argumentError = index < 0 ? 0u : (uint)index;
        }

        private static void WriteEnumerator(Variant* result, System.Collections.IEnumerable source)
        {
            if (result == null)
            {
                return;
            }
            result->ptr = ComBridge.GetIDispatchForObject(new VariantEnumerator(source));
            result->vt = VarType.Unknown;
        }

        /// <summary>
        /// A managed exception as the failed call: DISP_E_EXCEPTION with the message and HRESULT of the
        /// exception the caller is meant to see (reflection's invocation wrapper removed).
        /// </summary>
        internal static int Fail(System.Exception e, ExcepInfo* exception)
        {
            System.Exception shown = InvocationExceptions.Unwrap(e);
            if (exception != null)
            {
                try
                {
                    *exception = default(ExcepInfo);
                    int scode = shown.HResult;
                    exception->scode = scode < 0 ? scode : HResults.COR_E_EXCEPTION;
                    exception->bstrDescription = VariantWriter.AllocBstr(shown.Message ?? string.Empty);
                    exception->bstrSource = VariantWriter.AllocBstr(SourceOf(shown));
                }
                catch (System.Exception)
                {
                    // Out of memory while describing the failure: the code alone still tells it.
                }
            }
            return HResults.DISP_E_EXCEPTION;
        }

        private static string SourceOf(System.Exception e)
        {
            try
            {
                string source = e.Source;
                if (!string.IsNullOrEmpty(source))
                {
                    return source;
                }
            }
            catch (System.Exception)
            {
            }
            return e.GetType().FullName;
        }

        internal static int ErrorCode(System.Exception e)
        {
            int hr = e.HResult;
            return hr < 0 ? hr : HResults.E_FAIL;
        }
    }
}
