using System.Collections.Generic;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// .NET arrays as SAFEARRAYs of the matching element VARTYPE and back, keeping rank and lower bounds.
    /// Indices are passed to the SAFEARRAY functions leftmost dimension first, as .NET orders them.
    /// </summary>
    internal static unsafe class SafeArrayMarshaller
    {
        public static ushort ElementVarType(System.Type elementType)
        {
            if (elementType.IsEnum)
            {
                elementType = System.Enum.GetUnderlyingType(elementType);
            }
            switch (System.Type.GetTypeCode(elementType))
            {
                case System.TypeCode.Boolean: return VarType.Bool;
                case System.TypeCode.Char: return VarType.UI2;
                case System.TypeCode.SByte: return VarType.I1;
                case System.TypeCode.Byte: return VarType.UI1;
                case System.TypeCode.Int16: return VarType.I2;
                case System.TypeCode.UInt16: return VarType.UI2;
                case System.TypeCode.Int32: return VarType.I4;
                case System.TypeCode.UInt32: return VarType.UI4;
                case System.TypeCode.Int64: return VarType.I8;
                case System.TypeCode.UInt64: return VarType.UI8;
                case System.TypeCode.Single: return VarType.R4;
                case System.TypeCode.Double: return VarType.R8;
                case System.TypeCode.Decimal: return VarType.Decimal;
                case System.TypeCode.DateTime: return VarType.Date;
                case System.TypeCode.String: return VarType.Bstr;
            }
            if (elementType == typeof(System.IntPtr))
            {
                return VarType.I8;
            }
            if (elementType == typeof(System.UIntPtr))
            {
                return VarType.UI8;
            }
            if (elementType == typeof(object) || elementType.IsValueType || elementType.IsArray ||
                elementType == typeof(System.DBNull))
            {
                return VarType.Variant;
            }
            return VarType.Dispatch;
        }

        /// <summary>True for the element VARTYPEs whose arrays the bridge reads.</summary>
        public static bool IsElementType(ushort vt)
        {
            return ElementType(vt) != null;
        }

        private static System.Type ElementType(ushort vt)
        {
            // A SAFEARRAY's scalar elements read as their natural types; variants and interfaces as objects.
            return vt == VarType.Variant || vt == VarType.Dispatch || vt == VarType.Unknown
                       ? typeof(object)
                       : ArgumentConversion.NaturalType(vt);
        }

        /// <summary>Every index of an array with these lengths and lower bounds; one array, updated in place.</summary>
        public static IEnumerable<int[]> Indices(int[] lengths, int[] lowerBounds)
        {
            int rank = lengths.Length;
            for (int d = 0; d < rank; d++)
            {
                if (lengths[d] == 0)
                {
                    yield break;
                }
            }
            int[] index = (int[])lowerBounds.Clone();
            while (true)
            {
                yield return index;
                int d = 0;
                while (d < rank)
                {
                    if (++index[d] < lowerBounds[d] + lengths[d])
                    {
                        break;
                    }
                    index[d] = lowerBounds[d];
                    d++;
                }
                if (d == rank)
                {
                    yield break;
                }
            }
        }

        public static System.IntPtr FromArray(System.Array array, ushort vt)
        {
            int rank = array.Rank;
            int[] lengths = new int[rank];
            int[] lowerBounds = new int[rank];
            SafeArrayBound* bounds = stackalloc SafeArrayBound[rank];
            for (int d = 0; d < rank; d++)
            {
                lengths[d] = array.GetLength(d);
                lowerBounds[d] = array.GetLowerBound(d);
                bounds[d].cElements = (uint)lengths[d];
                bounds[d].lLbound = lowerBounds[d];
            }
            System.IntPtr safeArray = NativeMethods.SafeArrayCreate(vt, (uint)rank, bounds);
            if (safeArray == System.IntPtr.Zero)
            {
                throw new System.OutOfMemoryException();
            }
            try
            {
                foreach (int[] index in Indices(lengths, lowerBounds))
                {
                    void* element;
                    fixed (int* indices = index)
                    {
                        Check(NativeMethods.SafeArrayPtrOfIndex(safeArray, indices, &element));
                    }
                    WriteElement(vt, element, array.GetValue(index));
                }
            }
            catch
            {
                NativeMethods.SafeArrayDestroy(safeArray);
                throw;
            }
            return safeArray;
        }

        public static System.Array ToArray(System.IntPtr safeArray, ushort vt, Variant* argument)
        {
            if (safeArray == System.IntPtr.Zero)
            {
                return null;
            }
            ushort storedType;
            if (NativeMethods.SafeArrayGetVartype(safeArray, &storedType) >= 0 && storedType != VarType.Empty)
            {
                vt = storedType;
            }
            System.Type elementType = ElementType(vt);
            if (elementType == null)
            {
                throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, (System.IntPtr)argument);
            }
            int rank = (int)NativeMethods.SafeArrayGetDim(safeArray);
            if (rank < 1)
            {
                throw new ArgumentConversionException(HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)argument);
            }
            int[] lengths = new int[rank];
            int[] lowerBounds = new int[rank];
            for (int d = 0; d < rank; d++)
            {
                int lower, upper;
                Check(NativeMethods.SafeArrayGetLBound(safeArray, (uint)(d + 1), &lower));
                Check(NativeMethods.SafeArrayGetUBound(safeArray, (uint)(d + 1), &upper));
                lowerBounds[d] = lower;
                lengths[d] = checked(upper - lower + 1);
            }
            System.Array array = rank == 1 && lowerBounds[0] == 0
                ? System.Array.CreateInstance(elementType, lengths[0])
                : System.Array.CreateInstance(elementType, lengths, lowerBounds);
            foreach (int[] index in Indices(lengths, lowerBounds))
            {
                void* element;
                fixed (int* indices = index)
                {
                    Check(NativeMethods.SafeArrayPtrOfIndex(safeArray, indices, &element));
                }
                array.SetValue(ReadElement(vt, element, argument), index);
            }
            return array;
        }

        private static void Check(int hr)
        {
            if (hr < 0)
            {
                throw new ArgumentConversionException(hr, System.IntPtr.Zero);
            }
        }

        private static object ReadElement(ushort vt, void* p, Variant* argument)
        {
            switch (vt)
            {
                case VarType.Bool: return *(short*)p != 0;
                case VarType.I1: return *(sbyte*)p;
                case VarType.UI1: return *(byte*)p;
                case VarType.I2: return *(short*)p;
                case VarType.UI2: return *(ushort*)p;
                case VarType.I4:
                case VarType.Int:
                case VarType.Error: return *(int*)p;
                case VarType.UI4:
                case VarType.UInt: return *(uint*)p;
                case VarType.I8: return *(long*)p;
                case VarType.UI8: return *(ulong*)p;
                case VarType.R4: return *(float*)p;
                case VarType.R8: return *(double*)p;
                case VarType.Currency: return decimal.FromOACurrency(*(long*)p);
                case VarType.Date: return VariantReader.OleDateToDateTime(*(double*)p, argument);
                case VarType.Bstr: return VariantReader.BstrToString(*(System.IntPtr*)p);
                case VarType.Decimal:
                {
                    Variant copy = default(Variant);
                    ((ulong*)&copy)[0] = ((ulong*)p)[0];
                    ((ulong*)&copy)[1] = ((ulong*)p)[1];
                    return VariantReader.ReadDecimal(&copy, argument);
                }
                case VarType.Variant: return VariantReader.ToObject((Variant*)p);
                case VarType.Dispatch:
                case VarType.Unknown: return ComBridge.ObjectForInterface(*(System.IntPtr*)p);
                default:
                    throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, (System.IntPtr)argument);
            }
        }

        private static void WriteElement(ushort vt, void* p, object value)
        {
            if (value == null && vt != VarType.Variant)
            {
                return;
            }
            switch (vt)
            {
                case VarType.Bool: *(short*)p = (bool)value ? (short)-1 : (short)0; return;
                case VarType.I1: *(sbyte*)p = System.Convert.ToSByte(value); return;
                case VarType.UI1: *(byte*)p = System.Convert.ToByte(value); return;
                case VarType.I2: *(short*)p = System.Convert.ToInt16(value); return;
                case VarType.UI2:
                    *(ushort*)p = value is char ? (char)value : System.Convert.ToUInt16(value);
                    return;
                case VarType.I4: *(int*)p = System.Convert.ToInt32(value); return;
                case VarType.UI4: *(uint*)p = System.Convert.ToUInt32(value); return;
                case VarType.I8:
                    *(long*)p = value is System.IntPtr ? ((System.IntPtr)value).ToInt64() : System.Convert.ToInt64(value);
                    return;
                case VarType.UI8:
                    *(ulong*)p = value is System.UIntPtr ? ((System.UIntPtr)value).ToUInt64() : System.Convert.ToUInt64(value);
                    return;
                case VarType.R4: *(float*)p = (float)value; return;
                case VarType.R8: *(double*)p = (double)value; return;
                case VarType.Date: *(double*)p = ((System.DateTime)value).ToOADate(); return;
                case VarType.Decimal: VariantWriter.WriteDecimalBytes((byte*)p, (decimal)value); return;
                case VarType.Bstr: *(System.IntPtr*)p = VariantWriter.AllocBstr((string)value); return;
                case VarType.Variant: VariantWriter.WriteObject((Variant*)p, value); return;
                case VarType.Dispatch:
                {
                    Variant v = default(Variant);
                    VariantWriter.WriteObject(&v, value);
                    *(System.IntPtr*)p = v.ptr;
                    return;
                }
            }
        }
    }
}
