namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Chooses among callables sharing one dispatch identifier or name: the one whose parameters take the
    /// arguments with the least conversion (the costs of <see cref="ArgumentConversion"/>, the same table
    /// the invokers read with); a tie goes to fewer parameters, then to the more derived member. A choice
    /// is remembered per argument VARTYPE signature (<see cref="OverloadCache"/>).
    /// </summary>
    internal static unsafe class OverloadSelector
    {
        /// <summary>The best callable, or null; <paramref name="failure"/> then says why (count or type).</summary>
        public static DispatchCallable Select(DispatchCallable[] candidates, Variant* args, int count,
                                              out int failure, out int failedArgument)
        {
            OverloadCache cache = candidates[0].SelectionCache;
            ulong key;
            bool keyed = OverloadCache.TryMakeKey(args, count, out key);
            if (keyed)
            {
                DispatchCallable known = cache.Find(candidates, count, key);
                if (known != null)
                {
                    failure = HResults.S_OK;
                    failedArgument = -1;
                    return known;
                }
            }
            DispatchCallable best = Rank(candidates, args, count, out failure, out failedArgument);
            if (best != null && keyed)
            {
                cache.Add(candidates, count, key, best);
            }
            return best;
        }

        /// <summary>Ranks every candidate afresh; what <see cref="Select"/> remembers.</summary>
        public static DispatchCallable Rank(DispatchCallable[] candidates, Variant* args, int count,
                                            out int failure, out int failedArgument)
        {
            DispatchCallable best = null;
            int bestScore = int.MaxValue;
            failure = HResults.DISP_E_BADPARAMCOUNT;
            failedArgument = -1;
            foreach (DispatchCallable candidate in candidates)
            {
                if (!candidate.AcceptsCount(count))
                {
                    continue;
                }
                int score = 0;
                int fixedCount = candidate.HasParamArray ? candidate.ParameterCount - 1 : candidate.ParameterCount;
                for (int position = 0; position < count && score >= 0; position++)
                {
                    if (position >= fixedCount)
                    {
                        score += ArgumentConversion.AsObject;
                        continue;
                    }
                    Variant* argument = VariantReader.ArgumentAt(args, count, position);
                    if (argument == null)
                    {
                        if (position < candidate.RequiredCount)
                        {
                            score = ArgumentConversion.NoFit;
                            if (failure != HResults.DISP_E_TYPEMISMATCH)
                            {
                                failure = HResults.DISP_E_PARAMNOTFOUND;
                                failedArgument = count - 1 - position;
                            }
                        }
                        continue;
                    }
                    Variant scratch;
                    Variant* value = VariantReader.Dereference(argument, &scratch);
                    int fit = candidate.Conversion(position).Fit(value);
                    if (fit < 0)
                    {
                        if (failure != HResults.DISP_E_TYPEMISMATCH)
                        {
                            failure = HResults.DISP_E_TYPEMISMATCH;
                            failedArgument = count - 1 - position;
                        }
                        score = ArgumentConversion.NoFit;
                    }
                    else
                    {
                        score += fit;
                    }
                }
                if (score < 0)
                {
                    continue;
                }
                if (best == null || score < bestScore ||
                    (score == bestScore && IsBetterTie(candidate, best)))
                {
                    best = candidate;
                    bestScore = score;
                }
            }
            return best;
        }

        private static bool IsBetterTie(DispatchCallable candidate, DispatchCallable best)
        {
            if (candidate.ParameterCount != best.ParameterCount)
            {
                return candidate.ParameterCount < best.ParameterCount;
            }
            return candidate.Depth > best.Depth;
        }
    }
}
